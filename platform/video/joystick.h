// platform/video joystick: the first joystick as the Windows multimedia joystick calls report it.
//
// Stands in for joyGetDevCaps and joyGetPos of joystick 1. Axes are reported in the multimedia
// range 0 to 65535 (SDL's -32768..32767 shifted up by 32768), so a centred stick reads about 32767;
// a stick without axes but with a hat reports the hat as full deflections. Buttons 1 to 4 are
// bits 0 to 3. SDL's joystick subsystem is started at the first OpenJoystick.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace nivora::video {

struct JoystickRange {
    std::uint16_t x_min = 0;
    std::uint16_t x_max = 65535;
    std::uint16_t y_min = 0;
    std::uint16_t y_max = 65535;
};

struct JoystickPosition {
    std::uint32_t x = 32767;
    std::uint32_t y = 32767;
    std::uint32_t buttons = 0;  // bit 0 is button 1
};

// Opens joystick 1 (SDL's first device); its range, or nullopt when there is none.
std::optional<JoystickRange> OpenJoystick();

// The position of the joystick opened last; nullopt when it is not attached (any more).
std::optional<JoystickPosition> ReadJoystick();

// Replaces the device by a test source: OpenJoystick answers RANGE (nullopt: no joystick) and
// ReadJoystick calls READ. An empty READ restores SDL.
void SetJoystickSourceForTesting(std::optional<JoystickRange> range,
                                 std::function<std::optional<JoystickPosition>()> read);

}  // namespace nivora::video
