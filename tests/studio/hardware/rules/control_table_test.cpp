/*
 * Checks the chain from a listing's control type and ways to what the hardware needs. The two
 * texts are first folded into one control value; that value then selects the joystick names to
 * light for a player and, separately, the GP-Wiz mode number. The two uses group the values
 * differently, so a change to the values has to be checked against both.
 */
#include "studio/hardware/rules/control_table.h"

#include <gtest/gtest.h>

namespace nivora::studio::hardware {
namespace {

using Lines = std::vector<std::string>;

TEST(ControlTable, TypeAndWaysBecomeOneValue) {
    // A type that already names its ways passes unchanged, and an empty type stays empty even when
    // ways are given. For a plain joy, half steps round down or up to a known stick (3 gives 4, 5
    // gives 8), and 16 or no ways at all count as 8.
    const struct {
        const char* type;
        const char* ways;
        const char* value;
    } cases[] = {
        {"joy8way", "", "joy8way"},     {"JOY", "8", "joy8way"},      {"joy", "4", "joy4way"},
        {"joy", "2", "joy2way"},        {"joy", "vertical2", "vjoy2way"}, {"joy", "3 (half4)", "joy4way"},
        {"joy", "5 (half8)", "joy8way"}, {"joy", "16", "joy8way"},    {"joy", "", "joy8way"},
        {"doublejoy", "4", "doublejoy4way"}, {"doublejoy", "vertical2", "vdoublejoy2way"},
        {"stick", "", "stick"},         {"dial", "", "dial"},         {"trackball", "", "trackball"},
        {"", "8", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ControlValue(c.type, c.ways), c.value) << c.type << "/" << c.ways;
}

TEST(ControlTable, SticksLitByValue) {
    EXPECT_EQ(JoystickControls(1, "joy2way"), (Lines{"PLAYER 1 JOYLEFT", "PLAYER 1 JOYRIGHT"}));
    EXPECT_EQ(JoystickControls(2, "vjoy2way"), (Lines{"PLAYER 2 JOYUP", "PLAYER 2 JOYDOWN"}));
    EXPECT_EQ(JoystickControls(1, "stick"), JoystickControls(1, "joy4way"));
    EXPECT_EQ(JoystickControls(1, "trackball"), JoystickControls(1, "joy8way"));
    EXPECT_EQ(JoystickControls(1, "joy8way").size(), 8u);
    EXPECT_EQ(JoystickControls(1, "joy8way")[7], "PLAYER 1 JOYDOWNRIGHT");
    EXPECT_EQ(JoystickControls(1, "lightgun"), (Lines{"PLAYER 1 CUSTOM1"}));
    EXPECT_EQ(JoystickControls(1, "doublejoy4way"),
              (Lines{"PLAYER 1 JOYUP", "PLAYER 1 JOYDOWN", "PLAYER 1 JOYLEFT", "PLAYER 1 JOYRIGHT", "PLAYER 2 JOYUP",
                     "PLAYER 2 JOYDOWN", "PLAYER 2 JOYLEFT", "PLAYER 2 JOYRIGHT"}));
    // A double stick takes two cabinet positions per player, 2p - 1 and 2p, so player 2 lights the
    // names of players 3 and 4.
    EXPECT_EQ(JoystickControls(2, "doublejoy2way"),
              (Lines{"PLAYER 3 JOYLEFT", "PLAYER 3 JOYRIGHT", "PLAYER 4 JOYLEFT", "PLAYER 4 JOYRIGHT"}));
    EXPECT_TRUE(JoystickControls(1, "dial").empty());
    EXPECT_TRUE(JoystickControls(1, "").empty());
}

TEST(ControlTable, GpWizModesShareTheValues) {
    // Single and double sticks share a mode, and values without one of their own fall back to 1.
    // The grouping is not that of the lights: a trackball lights eight directions but is mode 1,
    // while a dial lights none and is mode 3.
    const struct {
        const char* value;
        int mode;
    } cases[] = {{"joy8way", 3}, {"doublejoy8way", 3}, {"dial", 3},     {"joy4way", 4},  {"doublejoy4way", 4},
                 {"stick", 4},   {"joy2way", 6},       {"doublejoy2way", 6}, {"vjoy2way", 7}, {"vdoublejoy2way", 7},
                 {"trackball", 1}, {"paddle", 1},      {"wheel", 1},    {"lightgun", 1}, {"", 1}, {"pedal", 1}};
    for (const auto& c : cases) EXPECT_EQ(GpWizModeNumber(c.value), c.mode) << c.value;
    // A today's listing's "joy" with ways="2" is two-way, not raw.
    EXPECT_EQ(GpWizModeNumber(ControlValue("joy", "2")), 6);
}

} // namespace
} // namespace nivora::studio::hardware
