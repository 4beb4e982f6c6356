#include "platform/events/sdl_source.h"

#include <SDL.h>

#include "platform/input/mouse_motion.h"
#include "platform/input/virtual_keys.h"
#include "platform/system/system.h"

namespace nivora::events {

SdlMessageSource::SdlMessageSource() {
    ready_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (ready_) wake_event_ = SDL_RegisterEvents(1);
}

SdlMessageSource::~SdlMessageSource() {
    if (ready_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlMessageSource::Pump(MessageQueue& queue) {
    if (!ready_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        auto map = [this](int x, int y) { return mapper_ ? mapper_(x, y) : std::pair<int, int>{x, y}; };
        switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto vk = input::VirtualKeyFromScancode(e.key.keysym.scancode);
            if (vk == 0) break;
            queue.Post(Message::Key(e.type == SDL_KEYDOWN ? MessageKind::KeyDown : MessageKind::KeyUp, vk));
            break;
        }
        case SDL_MOUSEMOTION: {
            input::SystemMouseMotion().Add(e.motion.xrel, e.motion.yrel);
            const auto [x, y] = map(e.motion.x, e.motion.y);
            queue.Post(Message::Mouse(MessageKind::MouseMove, x, y));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            MessageKind kind;
            if (e.button.button == SDL_BUTTON_LEFT) {
                kind = down ? MessageKind::LeftButtonDown : MessageKind::LeftButtonUp;
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                kind = down ? MessageKind::RightButtonDown : MessageKind::RightButtonUp;
            } else {
                break;
            }
            const auto [x, y] = map(e.button.x, e.button.y);
            queue.Post(Message::Mouse(kind, x, y));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Message m = Message::Of(MessageKind::Activate);
                m.active = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                queue.Post(m);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                queue.Post(Message::Of(MessageKind::Close));
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                queue.Post(Message::Of(MessageKind::Paint));
            }
            break;
        case SDL_QUIT:
            // Boxes still open on other threads take their defaults: the program is going.
            nivora::sys::EndSessionMessages();
            queue.Post(Message::Of(MessageKind::EndSession));
            break;
        default:
            break;
        }
    }
}

void SdlMessageSource::Wait(std::uint32_t timeout_ms) {
    if (!ready_) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout_ms));
}

void SdlMessageSource::Wake() {
    if (!ready_ || wake_event_ == static_cast<std::uint32_t>(-1)) return;
    SDL_Event e{};
    e.type = wake_event_;
    SDL_PushEvent(&e);
}

}  // namespace nivora::events
