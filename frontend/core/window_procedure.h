// The front end's window procedure: key, mouse, timer, activation and session messages.
#pragma once

#include <functional>

#include "frontend/core/front_end_services.h"
#include "platform/events/message.h"
#include "platform/events/message_queue.h"

struct FrontEndContext {
    FrontEndServices services;
    nivora::events::MessageQueue& queue;
    // A value in [low, high); low when high <= low (the display engine's generator).
    std::function<int(int low, int high)> random;
    // Sleeps the UI thread (real sleeps in the program, none in tests).
    std::function<void(unsigned milliseconds)> sleep;
    // The window was closed: what the player still presses, clicks or times is for a window that
    // is gone, so it is not handled (the exit's own clean-up can take seconds, and a key pressed
    // meanwhile must not start it again).
    bool window_closed = false;
};

// Handles one message; the result is the message's answer (0 unless the message says otherwise).
int MainWndProc(FrontEndContext& context, const nivora::events::Message& message);

// The exit key's path: the filter keyboard closes, the exit password opens, or the front end exits.
void RunExitPath(FrontEndContext& context);

// One frame step: input poll, drawing and present of the current mode, the jukebox queue and the
// music.
void RunFrameStep(FrontEndContext& context);
// The work done when no message waits: the game watch while inactive, the screen saver or the frame
// step while active.
void RunIdle(FrontEndContext& context);
// Runs messages and idle work until the quit message; its exit code.
int RunMessageLoop(FrontEndContext& context);
