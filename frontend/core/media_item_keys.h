// The controls while a full-screen video plays: the first held control of the table acts, and
// only it.
#pragma once

#include <cstdint>
#include <functional>

struct JoystickState;

enum class MediaKeyAction {
    None,            // no control of the table is held
    CloseChooser,    // PLAYER2_BT1
    PauseMusic,      // PLAYER1_BT2, button 3
    ResumeMusic,     // PLAYER1_BT1, button 4
    StopEverything,  // ESCAPE: the video and the music
    ResumeVideo,     // DOWN
    PauseVideo,      // UP
    Swallowed,       // RIGHT, LEFT, Return, PLAYER1_START: held, but nothing happens
    StopVideo,       // Backspace, PLAYER2_START, button 2
};

// KEY_DOWN answers whether the key of a virtual-key code is held; the configured codes are those
// of g_KeyCodes. DOWN is tested before UP, so both held resume the video.
MediaKeyAction MediaItemKeyAction(const std::function<bool(std::int32_t)>& key_down, const JoystickState& joystick);
