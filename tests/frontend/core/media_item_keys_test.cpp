// Tests of frontend/core/media_item_keys.cpp: the table of the controls while a full-screen video
// plays, first held control first.
#include "frontend/core/media_item_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "frontend/core/front_end_config.h"
#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"

namespace {

class MediaItemKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_KeyCodes;
        g_KeyCodes[KEY_DOWN] = 40;
        g_KeyCodes[KEY_UP] = 38;
        g_KeyCodes[KEY_LEFT] = 37;
        g_KeyCodes[KEY_RIGHT] = 39;
        g_KeyCodes[KEY_ESCAPE] = 27;
        g_KeyCodes[KEY_PLAYER1_START] = 49;
        g_KeyCodes[KEY_PLAYER2_START] = 50;
        g_KeyCodes[KEY_PLAYER1_BT1] = 17;
        g_KeyCodes[KEY_PLAYER1_BT2] = 18;
        g_KeyCodes[KEY_PLAYER2_BT1] = 65;
    }
    void TearDown() override { g_KeyCodes = saved_; }
    MediaKeyAction With(std::set<std::int32_t> held, JoystickState joystick = {}) {
        return MediaItemKeyAction([&](std::int32_t vk) { return held.count(vk) > 0; }, joystick);
    }
    std::array<std::int32_t, kKeyCodeCount> saved_{};
};

TEST_F(MediaItemKeysTest, EachControlOfTheTable) {
    struct Case {
        std::set<std::int32_t> held;
        MediaKeyAction action;
    } cases[] = {
        {{}, MediaKeyAction::None},
        {{65}, MediaKeyAction::CloseChooser},
        {{18}, MediaKeyAction::PauseMusic},
        {{17}, MediaKeyAction::ResumeMusic},
        {{27}, MediaKeyAction::StopEverything},
        {{40}, MediaKeyAction::ResumeVideo},
        {{38}, MediaKeyAction::PauseVideo},
        {{39}, MediaKeyAction::Swallowed},
        {{37}, MediaKeyAction::Swallowed},
        {{8}, MediaKeyAction::StopVideo},
        {{50}, MediaKeyAction::StopVideo},
        {{13}, MediaKeyAction::Swallowed},
        {{49}, MediaKeyAction::Swallowed},
        {{38, 40}, MediaKeyAction::ResumeVideo},  // UP and DOWN held: DOWN is tested first
        {{27, 65}, MediaKeyAction::CloseChooser},
        {{40, 8}, MediaKeyAction::ResumeVideo},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(With(c.held), c.action) << "held " << (c.held.empty() ? 0 : *c.held.begin());
    }
}

TEST_F(MediaItemKeysTest, TheJoystickDoesTheSame) {
    JoystickState j;
    j.button3 = 1;
    EXPECT_EQ(With({}, j), MediaKeyAction::PauseMusic);
    j = {};
    j.button4 = 1;
    EXPECT_EQ(With({}, j), MediaKeyAction::ResumeMusic);
    j = {};
    j.up = 1;
    j.down = 1;
    EXPECT_EQ(With({}, j), MediaKeyAction::ResumeVideo);
    j = {};
    j.up = 1;
    EXPECT_EQ(With({}, j), MediaKeyAction::PauseVideo);
    j = {};
    j.left = 1;
    EXPECT_EQ(With({}, j), MediaKeyAction::Swallowed);
    j = {};
    j.button2 = 1;
    EXPECT_EQ(With({}, j), MediaKeyAction::StopVideo);
}

}  // namespace
