// platform/events messages: what the front end's window procedure handles.
//
// Stands in for the window messages of the Windows message queue (key down and up with the
// virtual-key code and repeat count, mouse moves and buttons, activation, timers, close, destroy,
// quit, the end of the session). Key numbers are Windows virtual-key codes; positions are window
// pixels.
#pragma once

#include <cstdint>

namespace nivora::events {

enum class MessageKind : std::uint8_t {
    KeyDown,
    KeyUp,
    MouseMove,
    LeftButtonDown,
    LeftButtonUp,
    RightButtonDown,
    RightButtonUp,
    Activate,         // the window gained or lost the focus (active)
    ActivateApp,      // the program became the active application or stopped being it (active)
    Timer,            // a window timer fired (timer_id)
    Command,          // a command identifier (command_id)
    Paint,
    Close,            // the window is asked to close
    Destroy,          // the window is going away
    Quit,             // leave the message loop (exit_code)
    QueryEndSession,  // the session is about to end
    EndSession,       // the session ends (log-off, shutdown, SIGTERM)
};

struct Message {
    MessageKind kind = MessageKind::Paint;
    std::uint16_t virtual_key = 0;  // KeyDown, KeyUp
    std::uint16_t repeat_count = 1; // KeyDown
    std::int16_t x = 0;             // mouse messages
    std::int16_t y = 0;
    bool active = false;            // Activate, ActivateApp
    std::uint32_t timer_id = 0;     // Timer
    std::uint32_t command_id = 0;   // Command
    int exit_code = 0;              // Quit

    static Message Key(MessageKind kind, std::uint16_t vk, std::uint16_t repeat = 1) {
        Message m;
        m.kind = kind;
        m.virtual_key = vk;
        m.repeat_count = repeat;
        return m;
    }
    static Message Mouse(MessageKind kind, int x, int y) {
        Message m;
        m.kind = kind;
        m.x = static_cast<std::int16_t>(x);
        m.y = static_cast<std::int16_t>(y);
        return m;
    }
    static Message Of(MessageKind kind) {
        Message m;
        m.kind = kind;
        return m;
    }
};

}  // namespace nivora::events
