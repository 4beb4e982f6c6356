// platform/input keys: SDL keys as Windows virtual-key codes.
//
// Every key number in the cabinet's files, settings and scripts is a Windows virtual-key code; this
// module holds the one table between SDL's scancodes (positions on the keyboard, so a keyboard
// encoder's keys keep their meaning whatever the layout) and those codes, and answers "is this key
// held down" by virtual-key code.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace nivora::input {

// The virtual-key code of SDL scancode SCANCODE; 0 when the key has none.
std::uint16_t VirtualKeyFromScancode(int scancode);
// Every SDL scancode that gives VK (both Shift keys give VK_SHIFT, Return and keypad Enter give 13...).
std::vector<int> ScancodesForVirtualKey(std::uint16_t vk);

// The SDL scancode of the key at Linux input (evdev) code CODE, as X11 and Wayland report it less 8;
// 0 (unknown) for a key the table above leaves out.
int ScancodeFromEvdev(int code);
// The virtual-key code of that key: VirtualKeyFromScancode(ScancodeFromEvdev(CODE)).
std::uint16_t VirtualKeyFromEvdev(int code);

// True while a key giving VK is held down (the state SDL's event pump last saw). The generic codes
// VK_SHIFT (16), VK_CONTROL (17) and VK_MENU (18) answer for either side, 160 to 165 for one side.
// Key messages carry the generic codes, as window messages do.
bool IsVirtualKeyDown(std::uint16_t vk);
// Replaces the key state (tests); an empty function restores SDL's.
void SetKeyStateHook(std::function<bool(std::uint16_t vk)> hook);

}  // namespace nivora::input
