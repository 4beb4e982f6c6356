// The Qt key table against the front end's SDL table: every key the front end knows is reached from a
// Qt key event, by its Qt key alone (offscreen) and by its position (X11, Wayland), with the same code.
#include <gtest/gtest.h>

#include <SDL.h>
#include <linux/input-event-codes.h>

#include <QKeyEvent>
#include <set>

#include "platform/input/virtual_keys.h"
#include "studio/main/ui/qt_virtual_keys.h"
#include "tests/studio/main/ui/qt_test_app.h"

namespace nivora::studio {
namespace {

std::set<int> FrontEndCodes() {
    std::set<int> codes;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        if (const int vk = input::VirtualKeyFromScancode(s)) codes.insert(vk);
    return codes;
}

TEST(QtVirtualKeys, EveryFrontEndKeyIsReachedByAQtKeyWithTheSameCode) {
    std::set<int> from_qt;
    std::vector<int> keys;
    for (int k = 0x20; k <= 0x7e; ++k) keys.push_back(k);
    for (int k = 0x01000000; k <= 0x010000ff; ++k) keys.push_back(k);
    for (const int key : keys) {
        for (const bool keypad : {false, true}) {
            const int evdev = EvdevCodeOfQtKey(key, keypad);
            const int vk = VirtualKeyOf(key, keypad, 0);
            if (evdev == 0) {
                EXPECT_EQ(vk, 0) << std::hex << key;
                continue;
            }
            // The Qt key and the position it stands for give one code: the front end's for that key.
            EXPECT_EQ(vk, VirtualKeyOf(0, false, evdev)) << std::hex << key;
            EXPECT_EQ(vk, input::VirtualKeyFromScancode(input::ScancodeFromEvdev(evdev))) << std::hex << key;
            EXPECT_NE(vk, 0) << std::hex << key;
            from_qt.insert(vk);
        }
    }
    std::set<int> expected = FrontEndCodes();
    // The key between left Shift and Z has no symbol of its own on a US layout: only its position
    // names it.
    expected.erase(226);
    EXPECT_EQ(from_qt, expected);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Less, false, KEY_102ND), 226);
}

TEST(QtVirtualKeys, KeysByQtKeyAlone) {
    const struct {
        int key;
        bool keypad;
        int vk;
    } cases[] = {
        {Qt::Key_A, false, 65},       {Qt::Key_R, false, 82},        {Qt::Key_Escape, false, 27},
        {Qt::Key_Exclam, false, 49},  {Qt::Key_ParenRight, false, 48}, {Qt::Key_Return, false, 13},
        {Qt::Key_Enter, true, 13},    {Qt::Key_7, true, 103},        {Qt::Key_Home, true, 103},
        {Qt::Key_Home, false, 36},    {Qt::Key_Clear, true, 101},    {Qt::Key_Delete, true, 110},
        {Qt::Key_Asterisk, true, 106}, {Qt::Key_Asterisk, false, 56}, {Qt::Key_Plus, true, 107},
        {Qt::Key_Plus, false, 187},   {Qt::Key_Slash, true, 111},    {Qt::Key_Shift, false, 16},
        {Qt::Key_Control, false, 17}, {Qt::Key_Alt, false, 18},      {Qt::Key_AltGr, false, 18},
        {Qt::Key_Super_R, false, 92}, {Qt::Key_Menu, false, 93},     {Qt::Key_F1, false, 112},
        {Qt::Key_F12, false, 123},    {Qt::Key_Backtab, false, 9},   {Qt::Key_QuoteDbl, false, 222},
        {Qt::Key_MediaPlay, false, 0}, {Qt::Key_F13, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.key, c.keypad, 0), c.vk) << std::hex << c.key;
}

TEST(QtVirtualKeys, ThePositionWinsOverTheLayoutsSymbol) {
    const struct {
        int key;
        int evdev;
        int vk;
    } cases[] = {
        {Qt::Key_A, KEY_Q, 81},              // AZERTY: the key at Q's place types "a"
        {Qt::Key_Q, KEY_A, 65},
        {Qt::Key_Z, KEY_W, 87},
        {Qt::Key_Y, KEY_Z, 90},              // QWERTZ
        {Qt::Key_Ampersand, KEY_1, 49},      // AZERTY's unshifted "1" key
        {Qt::Key_Control, KEY_RIGHTCTRL, 17},
        {Qt::Key_Shift, KEY_RIGHTSHIFT, 16},
        {Qt::Key_AltGr, KEY_RIGHTALT, 18},
        {Qt::Key_Home, KEY_KP7, 103},        // keypad without Num Lock
        {Qt::Key_A, 0, 65},                  // no position: the Qt key
        {Qt::Key_A, 250, 65},                // a position outside the table: the Qt key
    };
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.key, false, c.evdev), c.vk) << c.evdev;
}

TEST(QtVirtualKeys, EventsOnTheOffscreenPlatformGoByTheirQtKey) {
    testing::TestApp();  // key events need the application's keyboard device
    const QKeyEvent keypad(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier, 80 + 8, 0, 0);
    EXPECT_EQ(VirtualKeyOf(keypad), 104);
    const QKeyEvent plain(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(VirtualKeyOf(plain), 37);
}

} // namespace
} // namespace nivora::studio
