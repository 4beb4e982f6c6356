// Tests of platform/keytrap/private/evdev_keys.cpp: Linux key codes as virtual-key codes.
#include "platform/keytrap/private/evdev_keys.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <cstdint>
#include <vector>

namespace nivora::keytrap {
namespace {

struct KeyCase {
    unsigned code;
    std::uint16_t vk;
    const char* name;
};

// Modifier keys keep their side here: left Ctrl is 162 and right Ctrl 163, whereas
// nivora::input::VirtualKeyFromEvdev gives 17. Keypad digits have codes of their own, so keypad 5
// (101) cannot be taken for the coin key '5' (53). Keys without a code, gamepad buttons and
// numbers beyond the key range all answer 0.
TEST(EvdevKeysTest, KeysTheFrontEndUsesMapToTheirCodes) {
    const std::vector<KeyCase> cases = {
        {KEY_5, 53, "coin 1 '5'"},
        {KEY_6, 54, "coin 2 '6'"},
        {KEY_ESC, 27, "Escape"},
        {KEY_1, 49, "player 1 start '1'"},
        {KEY_2, 50, "player 2 start '2'"},
        {KEY_0, 48, "'0'"},
        {KEY_A, 65, "'A'"},
        {KEY_Q, 81, "'Q'"},
        {KEY_S, 83, "'S'"},
        {KEY_Z, 90, "'Z'"},
        {KEY_ENTER, 13, "Return"},
        {KEY_KPENTER, 13, "keypad Enter"},
        {KEY_BACKSPACE, 8, "Backspace"},
        {KEY_SPACE, 32, "Space"},
        {KEY_LEFT, 37, "Left"},
        {KEY_UP, 38, "Up"},
        {KEY_RIGHT, 39, "Right"},
        {KEY_DOWN, 40, "Down"},
        {KEY_F1, 112, "F1"},
        {KEY_F6, 117, "F6"},
        {KEY_F10, 121, "F10"},
        {KEY_F11, 122, "F11"},
        {KEY_F12, 123, "F12"},
        {KEY_F24, 135, "F24"},
        {KEY_LEFTCTRL, 162, "left Ctrl"},
        {KEY_RIGHTCTRL, 163, "right Ctrl"},
        {KEY_LEFTALT, 164, "left Alt"},
        {KEY_LEFTSHIFT, 160, "left Shift"},
        {KEY_KP5, 101, "keypad 5 is not '5'"},
        {KEY_KP0, 96, "keypad 0"},
        {KEY_KP9, 105, "keypad 9"},
        {KEY_MINUS, 189, "'-'"},
        {KEY_LEFTMETA, 91, "left Windows key"},
        {KEY_MUTE, 0, "no code"},
        {KEY_RESERVED, 0, "reserved"},
        {BTN_SOUTH, 0, "gamepad button"},
        {100000, 0, "out of range"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromEvdev(c.code), c.vk) << c.name;
}

// KEY_5 is 6 in the Linux header, so X keycode 14 must give 53. Keycode 3 lies below the offset:
// subtracting 8 from it as an unsigned number would wrap round to a huge code, and the answer has
// to be 0.
TEST(EvdevKeysTest, XKeycodesAreEvdevCodesPlusEight) {
    EXPECT_EQ(VirtualKeyFromXKeycode(KEY_5 + 8), 53);
    EXPECT_EQ(VirtualKeyFromXKeycode(KEY_ESC + 8), 27);
    EXPECT_EQ(VirtualKeyFromXKeycode(3), 0);
}

// The evdev value becomes the two flags of KeyEvent: 1 is a press, 0 a release and 2 an automatic
// repeat, which counts as down with the repeat flag set. Other values, other event types and keys
// without a virtual key give no event at all, so a handler need not expect code 0.
TEST(EvdevKeysTest, EventsBecomeKeyEvents) {
    EXPECT_EQ(KeyEventFromEvdev(EV_KEY, KEY_5, 1), (KeyEvent{53, true, false}));
    EXPECT_EQ(KeyEventFromEvdev(EV_KEY, KEY_5, 0), (KeyEvent{53, false, false}));
    EXPECT_EQ(KeyEventFromEvdev(EV_KEY, KEY_5, 2), (KeyEvent{53, true, true}));
    EXPECT_EQ(KeyEventFromEvdev(EV_KEY, KEY_5, 3), std::nullopt);
    EXPECT_EQ(KeyEventFromEvdev(EV_MSC, KEY_5, 1), std::nullopt);
    EXPECT_EQ(KeyEventFromEvdev(EV_SYN, 0, 0), std::nullopt);
    EXPECT_EQ(KeyEventFromEvdev(EV_KEY, KEY_MUTE, 1), std::nullopt);
}

TEST(EvdevKeysTest, EveryLetterAndDigitIsItsCharacter) {
    // The letters are spelled out because evdev numbers keys by their place on the keyboard, not
    // by the alphabet: KEY_A is 30 but KEY_B is 48. The index supplies the expected code, for
    // example KEY_Q at 16 gives 65 + 16 = 81.
    const unsigned letters[] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
    for (unsigned i = 0; i < 26; ++i)
        EXPECT_EQ(VirtualKeyFromEvdev(letters[i]), 'A' + i);
    // KEY_0 comes after KEY_9 in the evdev numbering, so KEY_0 + i would not run through the
    // digits.
    const unsigned digits[] = {KEY_0, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
    for (unsigned i = 0; i < 10; ++i)
        EXPECT_EQ(VirtualKeyFromEvdev(digits[i]), '0' + i);
}

} // namespace
} // namespace nivora::keytrap
