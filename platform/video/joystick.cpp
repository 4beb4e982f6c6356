#include "platform/video/joystick.h"

#include <SDL.h>

#include <algorithm>

namespace nivora::video {
namespace {

struct JoystickState {
    SDL_Joystick* device = nullptr;
    bool started = false;
    bool test_source = false;
    std::optional<JoystickRange> test_range;
    std::function<std::optional<JoystickPosition>()> test_read;
};

JoystickState& State() {
    static JoystickState state;
    return state;
}

std::uint32_t AxisToRange(Sint16 value) { return static_cast<std::uint32_t>(static_cast<int>(value) + 32768); }

}  // namespace

std::optional<JoystickRange> OpenJoystick() {
    JoystickState& s = State();
    if (s.test_source) return s.test_range;
    if (!s.started) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return std::nullopt;
        s.started = true;
    }
    if (s.device != nullptr) {
        SDL_JoystickClose(s.device);
        s.device = nullptr;
    }
    SDL_JoystickUpdate();
    if (SDL_NumJoysticks() < 1) return std::nullopt;
    s.device = SDL_JoystickOpen(0);
    if (s.device == nullptr) return std::nullopt;
    return JoystickRange{};
}

std::optional<JoystickPosition> ReadJoystick() {
    JoystickState& s = State();
    if (s.test_source) return s.test_read ? s.test_read() : std::nullopt;
    if (s.device == nullptr) return std::nullopt;
    SDL_JoystickUpdate();
    if (SDL_JoystickGetAttached(s.device) != SDL_TRUE) return std::nullopt;
    JoystickPosition pos;
    if (SDL_JoystickNumAxes(s.device) >= 2) {
        pos.x = AxisToRange(SDL_JoystickGetAxis(s.device, 0));
        pos.y = AxisToRange(SDL_JoystickGetAxis(s.device, 1));
    } else if (SDL_JoystickNumHats(s.device) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(s.device, 0);
        if ((hat & SDL_HAT_LEFT) != 0) pos.x = 0;
        if ((hat & SDL_HAT_RIGHT) != 0) pos.x = 65535;
        if ((hat & SDL_HAT_UP) != 0) pos.y = 0;
        if ((hat & SDL_HAT_DOWN) != 0) pos.y = 65535;
    }
    const int buttons = std::min(SDL_JoystickNumButtons(s.device), 4);
    for (int b = 0; b < buttons; ++b) {
        if (SDL_JoystickGetButton(s.device, b) != 0) pos.buttons |= 1U << static_cast<unsigned>(b);
    }
    return pos;
}

void SetJoystickSourceForTesting(std::optional<JoystickRange> range,
                                 std::function<std::optional<JoystickPosition>()> read) {
    JoystickState& s = State();
    s.test_source = static_cast<bool>(read);
    s.test_range = range;
    s.test_read = std::move(read);
}

}  // namespace nivora::video
