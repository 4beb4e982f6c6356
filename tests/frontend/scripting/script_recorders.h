// Recorders for what the script host says: message boxes (answered at once) and trace lines.
#pragma once

#include <string>
#include <vector>

#include "platform/system/system.h"

struct MessageRecorder {
    MessageRecorder() {
        nivora::sys::SetMessageHook([this](std::string_view text, std::string_view caption, nivora::sys::MessageButtons,
                                           nivora::sys::MessageAnswer answer) {
            messages.emplace_back(text);
            captions.emplace_back(caption);
            if (on_message) on_message();
            return answer;
        });
    }
    ~MessageRecorder() { nivora::sys::SetMessageHook({}); }
    std::vector<std::string> messages;
    std::vector<std::string> captions;
    std::function<void()> on_message;
};

struct TraceRecorder {
    TraceRecorder() {
        nivora::sys::SetTraceHook([this](std::string_view text) { text_ += text; lines.emplace_back(text); });
    }
    ~TraceRecorder() { nivora::sys::SetTraceHook({}); }
    const std::string& text() const { return text_; }
    std::vector<std::string> lines;

private:
    std::string text_;
};
