// The player's input turned into the front end's actions in normal mode: keys, the joystick, the
// mouse axis of a spinner or trackball, and clicks on the click zones. Every mapped input is first
// offered to the scripts as an action word.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/core/front_end_services.h"

struct JoystickState;

// Reads joystick 1 for the poll (the display engine's, or a test's).
class IJoystickReader {
public:
    virtual ~IJoystickReader() = default;
    virtual void ReadJoystickState(JoystickState& state) = 0;
};

void HandleKeyDown(FrontEndServices services, std::uint16_t vk);
void PollMouseAxis(FrontEndServices services);
void PollJoystick(FrontEndServices services, IJoystickReader& joystick);
void HandleHotZoneClick(FrontEndServices services, int x, int y);
// The pointer of the window stands in for the mouse device.
void InitDirectInputMouse();
// Starts the two system tools of the F11 key (after the exit password, when one is enabled).
void RunSystemTools(FrontEndServices services);
