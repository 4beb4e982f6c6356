// Tests of platform/system/message_box.cpp: hooked, headless and failing message boxes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/system/system.h"

namespace nivora::sys {
namespace {

// Sets (or, with nullptr, removes) an environment variable for the object's life.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

struct Display {
    const char* display;
    const char* wayland;
    const char* driver;
};

struct HeadlessCase {
    Display env;
    bool headless;
};

std::ostream& operator<<(std::ostream& out, const HeadlessCase& c) {
    const auto show = [](const char* v) { return v == nullptr ? std::string("unset") : '"' + std::string(v) + '"'; };
    return out << "DISPLAY " << show(c.env.display) << ", WAYLAND_DISPLAY " << show(c.env.wayland)
               << ", SDL_VIDEODRIVER " << show(c.env.driver);
}

class HeadlessTable : public ::testing::TestWithParam<HeadlessCase> {};

TEST_P(HeadlessTable, NeedsADisplayAndARealDriver) {
    const Display& env = GetParam().env;
    const ScopedEnv display("DISPLAY", env.display);
    const ScopedEnv wayland("WAYLAND_DISPLAY", env.wayland);
    const ScopedEnv driver("SDL_VIDEODRIVER", env.driver);
    EXPECT_EQ(IsHeadless(), GetParam().headless);
}

INSTANTIATE_TEST_SUITE_P(Table, HeadlessTable,
                         ::testing::Values(HeadlessCase{{nullptr, nullptr, nullptr}, true},
                                           HeadlessCase{{"", "", nullptr}, true},
                                           HeadlessCase{{":0", nullptr, nullptr}, false},
                                           HeadlessCase{{nullptr, "wayland-0", nullptr}, false},
                                           HeadlessCase{{":0", nullptr, "x11"}, false},
                                           HeadlessCase{{":0", "wayland-0", "offscreen"}, true},
                                           HeadlessCase{{":0", nullptr, "dummy"}, true},
                                           HeadlessCase{{":0", nullptr, "OFFSCREEN"}, true},
                                           HeadlessCase{{nullptr, nullptr, "x11"}, true}));

class MessageTest : public ::testing::Test {
protected:
    void TearDown() override { SetMessageHook({}); }
};

TEST_F(MessageTest, HookAnswersWithWhatItWasShown) {
    std::string text;
    std::string caption;
    std::optional<MessageButtons> buttons;
    std::optional<MessageAnswer> default_answer;
    SetMessageHook([&](std::string_view t, std::string_view c, MessageButtons b, MessageAnswer d) {
        text = t;
        caption = c;
        buttons = b;
        default_answer = d;
        return MessageAnswer::Yes;
    });
    EXPECT_EQ(ShowMessage("Quit the caf\xE9?", "Nivora", MessageButtons::YesNo, MessageAnswer::No),
              MessageAnswer::Yes);
    EXPECT_EQ(text, "Quit the caf\xE9?");  // the hook sees the bytes as given
    EXPECT_EQ(caption, "Nivora");
    EXPECT_EQ(buttons, MessageButtons::YesNo);
    EXPECT_EQ(default_answer, MessageAnswer::No);
}

TEST_F(MessageTest, HookAnswersEveryBoxUntilReset) {
    int asked = 0;
    SetMessageHook([&asked](std::string_view, std::string_view, MessageButtons, MessageAnswer) {
        ++asked;
        return MessageAnswer::Cancel;
    });
    EXPECT_EQ(ShowMessage("one", "c"), MessageAnswer::Cancel);
    EXPECT_EQ(ShowMessage("two", "c", MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_EQ(asked, 2);
    SetMessageHook({});
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowMessage("three", "c"), MessageAnswer::Ok);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(asked, 2);
}

struct HeadlessMessageCase {
    MessageButtons buttons;
    MessageAnswer default_answer;
    MessageIcon icon;
};

std::ostream& operator<<(std::ostream& out, const HeadlessMessageCase& c) {
    return out << "buttons " << static_cast<int>(c.buttons) << ", default " << static_cast<int>(c.default_answer)
               << ", icon " << static_cast<int>(c.icon);
}

class HeadlessMessage : public MessageTest, public ::testing::WithParamInterface<HeadlessMessageCase> {};

TEST_P(HeadlessMessage, PrintsToStandardErrorAndTakesTheDefault) {
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    ::testing::internal::CaptureStderr();
    const MessageAnswer answer = ShowMessage("Caf\xE9 ferm\xE9 \x80 5", "Nivora \x96 Error", GetParam().buttons,
                                             GetParam().default_answer, GetParam().icon);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Nivora – Error: Café fermé € 5\n");
    EXPECT_EQ(answer, GetParam().default_answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessMessage,
    ::testing::Values(HeadlessMessageCase{MessageButtons::Ok, MessageAnswer::Ok, MessageIcon::Information},
                      HeadlessMessageCase{MessageButtons::OkCancel, MessageAnswer::Cancel, MessageIcon::Warning},
                      HeadlessMessageCase{MessageButtons::OkCancel, MessageAnswer::Ok, MessageIcon::Error},
                      HeadlessMessageCase{MessageButtons::YesNo, MessageAnswer::Yes, MessageIcon::Warning},
                      HeadlessMessageCase{MessageButtons::YesNo, MessageAnswer::No, MessageIcon::Information}));

TEST_F(MessageTest, DisplayThatCannotBeOpenedFallsBackToStandardError) {
    // A display is named, so this is not headless, but no server answers there: SDL fails to show
    // the box and the message goes where a headless one goes.
    const ScopedEnv display("DISPLAY", ":9871");
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ASSERT_FALSE(IsHeadless());
    ::testing::internal::CaptureStderr();
    const MessageAnswer answer = ShowMessage("No server", "Nivora", MessageButtons::YesNo, MessageAnswer::No);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Nivora: No server\n");
    EXPECT_EQ(answer, MessageAnswer::No);
}

}  // namespace
}  // namespace nivora::sys
