// platform/system: message boxes through SDL, or on standard error when there is no display.
#include <SDL.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "platform/system/private/output.h"
#include "platform/system/system.h"

namespace nivora::sys {
namespace {

struct MessageState {
    std::mutex mutex;
    MessageHook hook;
};

MessageState& Messages() {
    static MessageState state;
    return state;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

struct Button {
    MessageAnswer answer;
    const char* label;
};

// The answer a box gives when it is closed without a button (Escape or the window's close box), as a
// Windows box does: Cancel where there is one, otherwise the box's last button.
MessageAnswer CloseAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

// The SDL box; nullopt when SDL cannot show one (no usable display after all).
std::optional<MessageAnswer> ShowSdlBox(const std::string& text, const std::string& caption,
                                        MessageButtons buttons, MessageAnswer default_answer,
                                        MessageIcon icon) {
    Button choices[2] = {{MessageAnswer::Ok, "OK"}, {MessageAnswer::Cancel, "Cancel"}};
    int count = 1;
    switch (buttons) {
    case MessageButtons::Ok: break;
    case MessageButtons::OkCancel: count = 2; break;
    case MessageButtons::YesNo:
        choices[0] = {MessageAnswer::Yes, "Yes"};
        choices[1] = {MessageAnswer::No, "No"};
        count = 2;
        break;
    }
    bool default_shown = false;
    for (int i = 0; i < count; ++i) default_shown = default_shown || choices[i].answer == default_answer;
    const MessageAnswer close_answer = CloseAnswer(buttons);

    SDL_MessageBoxButtonData data[2] = {};
    for (int i = 0; i < count; ++i) {
        Uint32 flags = 0;
        if (default_shown ? choices[i].answer == default_answer : i == 0) {
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        if (choices[i].answer == close_answer) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data[i] = {flags, static_cast<int>(choices[i].answer), choices[i].label};
    }

    Uint32 flags = SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    switch (icon) {
    case MessageIcon::Information: flags |= SDL_MESSAGEBOX_INFORMATION; break;
    case MessageIcon::Warning: flags |= SDL_MESSAGEBOX_WARNING; break;
    case MessageIcon::Error: flags |= SDL_MESSAGEBOX_ERROR; break;
    }
    const SDL_MessageBoxData box = {flags, nullptr, caption.c_str(), text.c_str(), count, data, nullptr};
    int hit = -1;
    if (SDL_ShowMessageBox(&box, &hit) != 0) return std::nullopt;
    return hit < 0 ? close_answer : static_cast<MessageAnswer>(hit);
}

}  // namespace

bool IsHeadless() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver != nullptr) {
        if (::strcasecmp(driver, "offscreen") == 0 || ::strcasecmp(driver, "dummy") == 0) return true;
    }
    return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

MessageAnswer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                          MessageAnswer default_answer, MessageIcon icon) {
    MessageHook hook;
    {
        MessageState& state = Messages();
        std::lock_guard lock(state.mutex);
        hook = state.hook;
    }
    if (hook) return hook(text, caption, buttons, default_answer);

    const std::string utf8_text = Cp1252ToUtf8(text);
    const std::string utf8_caption = Cp1252ToUtf8(caption);
    if (!IsHeadless()) {
        if (const auto answer = ShowSdlBox(utf8_text, utf8_caption, buttons, default_answer, icon)) return *answer;
    }
    detail::WriteFully(STDERR_FILENO, utf8_caption + ": " + utf8_text + "\n");
    return default_answer;
}

void SetMessageHook(MessageHook hook) {
    MessageState& state = Messages();
    std::lock_guard lock(state.mutex);
    state.hook = std::move(hook);
}

}  // namespace nivora::sys
