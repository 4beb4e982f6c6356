/*
 * Translates a Qt key event into a virtual-key code by way of evdev codes. The event overload of
 * VirtualKeyOf extracts the key, the keypad flag and, on X11 and Wayland, the physical position.
 * The other overload tries that position first and falls back to EvdevCodeOfQtKey, which searches
 * constant tables. Both ways end in the same evdev-to-virtual-key lookup, so a key gets the same
 * code whichever way found it. No state is kept between calls.
 */
#include "studio/main/ui/qt_virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <linux/input-event-codes.h>

#include "platform/input/virtual_keys.h"

namespace nivora::studio {
namespace {

// Pairs a Qt key with the evdev code of its physical key. Several Qt keys may share one code, as
// "1" and "!" do, but a second row for the same Qt key in one table would never be reached,
// because the search stops at the first match.
struct QtKeyPair {
    int key;
    int evdev;
};

// The keys of the main block, by the symbol a US layout gives with and without Shift.
constexpr QtKeyPair kMainKeys[] = {
    {Qt::Key_Escape, KEY_ESC},        {Qt::Key_Tab, KEY_TAB},            {Qt::Key_Backtab, KEY_TAB},
    {Qt::Key_Backspace, KEY_BACKSPACE}, {Qt::Key_Return, KEY_ENTER},     {Qt::Key_Enter, KEY_KPENTER},
    {Qt::Key_Insert, KEY_INSERT},     {Qt::Key_Delete, KEY_DELETE},      {Qt::Key_Pause, KEY_PAUSE},
    {Qt::Key_Print, KEY_SYSRQ},       {Qt::Key_SysReq, KEY_SYSRQ},       {Qt::Key_Home, KEY_HOME},
    {Qt::Key_End, KEY_END},           {Qt::Key_Left, KEY_LEFT},          {Qt::Key_Up, KEY_UP},
    {Qt::Key_Right, KEY_RIGHT},       {Qt::Key_Down, KEY_DOWN},          {Qt::Key_PageUp, KEY_PAGEUP},
    {Qt::Key_PageDown, KEY_PAGEDOWN}, {Qt::Key_Shift, KEY_LEFTSHIFT},    {Qt::Key_Control, KEY_LEFTCTRL},
    {Qt::Key_Meta, KEY_LEFTMETA},     {Qt::Key_Super_L, KEY_LEFTMETA},   {Qt::Key_Super_R, KEY_RIGHTMETA},
    {Qt::Key_Alt, KEY_LEFTALT},       {Qt::Key_AltGr, KEY_RIGHTALT},     {Qt::Key_CapsLock, KEY_CAPSLOCK},
    {Qt::Key_NumLock, KEY_NUMLOCK},   {Qt::Key_ScrollLock, KEY_SCROLLLOCK}, {Qt::Key_Menu, KEY_COMPOSE},
    {Qt::Key_Space, KEY_SPACE},       {Qt::Key_0, KEY_0},                {Qt::Key_ParenRight, KEY_0},
    {Qt::Key_1, KEY_1},               {Qt::Key_Exclam, KEY_1},           {Qt::Key_2, KEY_2},
    {Qt::Key_At, KEY_2},              {Qt::Key_3, KEY_3},                {Qt::Key_NumberSign, KEY_3},
    {Qt::Key_4, KEY_4},               {Qt::Key_Dollar, KEY_4},           {Qt::Key_5, KEY_5},
    {Qt::Key_Percent, KEY_5},         {Qt::Key_6, KEY_6},                {Qt::Key_AsciiCircum, KEY_6},
    {Qt::Key_7, KEY_7},               {Qt::Key_Ampersand, KEY_7},        {Qt::Key_8, KEY_8},
    {Qt::Key_Asterisk, KEY_8},        {Qt::Key_9, KEY_9},                {Qt::Key_ParenLeft, KEY_9},
    {Qt::Key_Semicolon, KEY_SEMICOLON}, {Qt::Key_Colon, KEY_SEMICOLON},  {Qt::Key_Equal, KEY_EQUAL},
    {Qt::Key_Plus, KEY_EQUAL},        {Qt::Key_Comma, KEY_COMMA},        {Qt::Key_Less, KEY_COMMA},
    {Qt::Key_Minus, KEY_MINUS},       {Qt::Key_Underscore, KEY_MINUS},   {Qt::Key_Period, KEY_DOT},
    {Qt::Key_Greater, KEY_DOT},       {Qt::Key_Slash, KEY_SLASH},        {Qt::Key_Question, KEY_SLASH},
    {Qt::Key_QuoteLeft, KEY_GRAVE},   {Qt::Key_AsciiTilde, KEY_GRAVE},   {Qt::Key_BracketLeft, KEY_LEFTBRACE},
    {Qt::Key_BraceLeft, KEY_LEFTBRACE}, {Qt::Key_Backslash, KEY_BACKSLASH}, {Qt::Key_Bar, KEY_BACKSLASH},
    {Qt::Key_BracketRight, KEY_RIGHTBRACE}, {Qt::Key_BraceRight, KEY_RIGHTBRACE}, {Qt::Key_Apostrophe, KEY_APOSTROPHE},
    {Qt::Key_QuoteDbl, KEY_APOSTROPHE},
};

// The keypad, with Num Lock on (digits) and off (the moves they stand for).
constexpr QtKeyPair kKeypadKeys[] = {
    {Qt::Key_0, KEY_KP0},       {Qt::Key_Insert, KEY_KP0},  {Qt::Key_1, KEY_KP1},      {Qt::Key_End, KEY_KP1},
    {Qt::Key_2, KEY_KP2},       {Qt::Key_Down, KEY_KP2},    {Qt::Key_3, KEY_KP3},      {Qt::Key_PageDown, KEY_KP3},
    {Qt::Key_4, KEY_KP4},       {Qt::Key_Left, KEY_KP4},    {Qt::Key_5, KEY_KP5},      {Qt::Key_Clear, KEY_KP5},
    {Qt::Key_6, KEY_KP6},       {Qt::Key_Right, KEY_KP6},   {Qt::Key_7, KEY_KP7},      {Qt::Key_Home, KEY_KP7},
    {Qt::Key_8, KEY_KP8},       {Qt::Key_Up, KEY_KP8},      {Qt::Key_9, KEY_KP9},      {Qt::Key_PageUp, KEY_KP9},
    {Qt::Key_Period, KEY_KPDOT}, {Qt::Key_Comma, KEY_KPDOT}, {Qt::Key_Delete, KEY_KPDOT},
    {Qt::Key_Asterisk, KEY_KPASTERISK}, {Qt::Key_Plus, KEY_KPPLUS}, {Qt::Key_Minus, KEY_KPMINUS},
    {Qt::Key_Slash, KEY_KPSLASH}, {Qt::Key_Enter, KEY_KPENTER}, {Qt::Key_NumLock, KEY_NUMLOCK},
};

// Indexed by the distance from Qt::Key_A. A table is needed because evdev numbers letters by their
// place on the keyboard, not by the alphabet: KEY_A is 30 but KEY_B is 48.
constexpr int kLetterCodes[26] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                  KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                  KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
// Indexed by the distance from Qt::Key_F1. The evdev codes are not contiguous: F10 is 68 and F11
// is 87, so adding an offset to KEY_F1 would go wrong after F10.
constexpr int kFunctionCodes[12] = {KEY_F1, KEY_F2, KEY_F3, KEY_F4,  KEY_F5,  KEY_F6,
                                    KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12};

} // namespace

// The keypad table goes first because its Qt keys also occur in the main tables: Key_7 with the
// keypad flag gives KEY_KP7, without it KEY_7. A keypad key missing from that table, such as
// Key_Equal, falls through to the main block and gives KEY_EQUAL.
int EvdevCodeOfQtKey(int key, bool keypad) {
    if (keypad) {
        for (const auto& k : kKeypadKeys)
            if (k.key == key) return k.evdev;
    }
    // The range test keeps the index within 0 to 25; Key_C, for example, gives index 2 and so
    // KEY_C.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return kLetterCodes[key - Qt::Key_A];
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kFunctionCodes[key - Qt::Key_F1];
    for (const auto& k : kMainKeys)
        if (k.key == key) return k.evdev;
    return 0;
}

std::uint16_t VirtualKeyOf(int key, bool keypad, int evdev_code) {
    if (evdev_code > 0) {
        // A position without a virtual key yields 0, which counts as false here, so the Qt key
        // gets its chance below.
        if (const auto vk = input::VirtualKeyFromEvdev(evdev_code)) return vk;
    }
    return input::VirtualKeyFromEvdev(EvdevCodeOfQtKey(key, keypad));
}

std::uint16_t VirtualKeyOf(const QKeyEvent& event) {
    const QString platform = QGuiApplication::platformName();
    int evdev = 0;
    // X11 and Wayland scan codes are the evdev code plus 8: scan code 38 becomes 30, which is
    // KEY_A. A value of 8 or less, such as the 0 of an event without a scan code, leaves evdev at
    // 0, and the Qt key decides.
    if ((platform == "xcb" || platform.startsWith("wayland")) && event.nativeScanCode() > 8)
        evdev = static_cast<int>(event.nativeScanCode()) - 8;
    return VirtualKeyOf(event.key(), (event.modifiers() & Qt::KeypadModifier) != 0, evdev);
}

} // namespace nivora::studio
