// Qt key events as Windows virtual-key codes: for every key, the code the front end's SDL table
// gives for the same key.
//
// Where the platform reports the key's position (X11 and Wayland: the evdev code plus 8) the position
// decides, so a non-QWERTY layout gives the codes of the keys' places, as the front end sees them.
// Elsewhere (the offscreen platform) the Qt key decides, read as the key at that place on a US layout:
// a shifted symbol gives its key ("!" is the key of "1"), the keypad keys give the keypad codes with
// or without Num Lock, both Shift, Ctrl and Alt keys give the generic codes 16, 17 and 18.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace nivora::studio {

// The evdev code of the key that gives Qt key KEY on a US layout (KEYPAD: the event carries the
// keypad modifier); 0 for a key without one.
int EvdevCodeOfQtKey(int key, bool keypad);
// The virtual-key code for a key event: the position EVDEV_CODE when above 0 and known, else the Qt
// key; 0 when neither gives one.
std::uint16_t VirtualKeyOf(int key, bool keypad, int evdev_code);
// The same for a real event (the position is read on the platforms that report it).
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

} // namespace nivora::studio
