/*
 * Checks the translation between SDL scancodes, evdev codes and Windows virtual-key codes, then
 * the held-key query and the mouse motion sum. Scancodes are turned into virtual keys and looked
 * up again in the reverse direction, and the evdev table is compared with the scancode table so
 * that the two cannot drift apart. The held-key query goes through a hook that is set for the
 * whole process, so the test that sets it also clears it.
 */
#include "platform/input/virtual_keys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/mouse_motion.h"

namespace {

using nivora::input::ScancodesForVirtualKey;
using nivora::input::VirtualKeyFromScancode;

// Several keys share one code: both Shift keys give 16, Return and keypad Enter both give 13. The
// way back therefore returns a list, and the test only asks that the scancode is in it. Code 0
// means that a key has no virtual key, so there is no way back to check. The sided codes work in
// reverse only: 160 finds just the left Shift, though left Shift itself maps to 16.
TEST(VirtualKeys, TableCoversTheCabinetKeys) {
    const std::pair<SDL_Scancode, int> cases[] = {
        {SDL_SCANCODE_A, 65},         {SDL_SCANCODE_Q, 81},        {SDL_SCANCODE_Z, 90},
        {SDL_SCANCODE_0, 48},         {SDL_SCANCODE_1, 49},        {SDL_SCANCODE_5, 53},
        {SDL_SCANCODE_9, 57},         {SDL_SCANCODE_F1, 112},      {SDL_SCANCODE_F6, 117},
        {SDL_SCANCODE_F11, 122},      {SDL_SCANCODE_F12, 123},     {SDL_SCANCODE_LEFT, 37},
        {SDL_SCANCODE_UP, 38},        {SDL_SCANCODE_RIGHT, 39},    {SDL_SCANCODE_DOWN, 40},
        {SDL_SCANCODE_RETURN, 13},    {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_BACKSPACE, 8},
        {SDL_SCANCODE_ESCAPE, 27},    {SDL_SCANCODE_SPACE, 32},    {SDL_SCANCODE_LSHIFT, 16},
        {SDL_SCANCODE_RSHIFT, 16},    {SDL_SCANCODE_LCTRL, 17},    {SDL_SCANCODE_RCTRL, 17},
        {SDL_SCANCODE_LALT, 18},      {SDL_SCANCODE_RALT, 18},     {SDL_SCANCODE_KP_0, 96},
        {SDL_SCANCODE_KP_9, 105},     {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109},
        {SDL_SCANCODE_TAB, 9},        {SDL_SCANCODE_MINUS, 189},   {SDL_SCANCODE_AUDIOPLAY, 0},
    };
    for (const auto& [scancode, vk] : cases) {
        EXPECT_EQ(VirtualKeyFromScancode(scancode), vk) << SDL_GetScancodeName(scancode);
        if (vk == 0) continue;
        const auto back = ScancodesForVirtualKey(static_cast<std::uint16_t>(vk));
        EXPECT_NE(std::find(back.begin(), back.end(), scancode), back.end()) << SDL_GetScancodeName(scancode);
    }
    EXPECT_EQ(ScancodesForVirtualKey(160), std::vector<int>{SDL_SCANCODE_LSHIFT});
    EXPECT_EQ(ScancodesForVirtualKey(165), std::vector<int>{SDL_SCANCODE_RALT});
    EXPECT_TRUE(ScancodesForVirtualKey(7).empty());
}

TEST(VirtualKeys, HeldKeysAnswerThroughTheHook) {
    nivora::input::SetKeyStateHook([](std::uint16_t vk) { return vk == 123; });
    EXPECT_TRUE(nivora::input::IsVirtualKeyDown(123));
    EXPECT_FALSE(nivora::input::IsVirtualKeyDown(117));
    // An empty function removes the hook, which also keeps it from answering in tests that run
    // later in the same process.
    nivora::input::SetKeyStateHook({});
    EXPECT_FALSE(nivora::input::IsVirtualKeyDown(123)) << "no SDL keyboard state: nothing is held";
}

// The first loop collects the scancodes reached from evdev codes and rejects duplicates; the
// second looks for scancodes that have a virtual key but were not reached. Neither loop alone
// would prove a one-to-one match.
TEST(EvdevKeys, ReachEveryKeyOfTheScancodeTable) {
    // Every scancode with a virtual-key code sits at exactly one evdev code, and that code gives the
    // same virtual-key code.
    std::vector<int> seen;
    for (int code = 0; code < 256; ++code) {
        const int scancode = nivora::input::ScancodeFromEvdev(code);
        if (scancode == SDL_SCANCODE_UNKNOWN) continue;
        EXPECT_EQ(std::find(seen.begin(), seen.end(), scancode), seen.end()) << "twice: " << code;
        seen.push_back(scancode);
        EXPECT_EQ(nivora::input::VirtualKeyFromEvdev(code), VirtualKeyFromScancode(scancode)) << code;
    }
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        if (VirtualKeyFromScancode(scancode) == 0) continue;
        EXPECT_NE(std::find(seen.begin(), seen.end(), scancode), seen.end()) << SDL_GetScancodeName(
            static_cast<SDL_Scancode>(scancode));
    }
    EXPECT_EQ(nivora::input::VirtualKeyFromEvdev(16), 81) << "KEY_Q";
    EXPECT_EQ(nivora::input::VirtualKeyFromEvdev(97), 17) << "right Ctrl";
    EXPECT_EQ(nivora::input::VirtualKeyFromEvdev(71), 103) << "keypad 7";
    EXPECT_EQ(nivora::input::VirtualKeyFromEvdev(0), 0);
    EXPECT_EQ(nivora::input::VirtualKeyFromEvdev(240), 0);
}

// Take returns the sum and starts again from zero: 5 + 6 gives 11, -2 + 1 gives -1, and a second
// Take finds nothing.
TEST(MouseMotion, SumsUntilTaken) {
    nivora::input::MouseMotion motion;
    motion.Add(5, -2);
    motion.Add(6, 1);
    const auto sum = motion.Take();
    EXPECT_EQ(sum.dx, 11);
    EXPECT_EQ(sum.dy, -1);
    const auto again = motion.Take();
    EXPECT_EQ(again.dx, 0);
    EXPECT_EQ(again.dy, 0);
}

}  // namespace
