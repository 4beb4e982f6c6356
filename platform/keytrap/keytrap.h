// platform/keytrap: the keyboard hook the front end polls while a game runs.
//
// Stands in for the keyboard-hook library: the front end installs it once at start-up and, while an
// emulator has the keyboard, asks it whether the credit key or escape was pressed and how often the
// coin keys '5' and '6' were pressed. Keys are seen without taking them from the emulator (no grab):
// through evdev on the readable keyboards, else through XInput2 raw events, else not at all (see
// source_selection.h; a cabinet user needs the input group for evdev). What counts as a press and
// how long a press is kept are told in key_watch.h. All calls are thread-safe (the watcher thread
// polls while the UI thread resets).
#pragma once

#include <cstdint>
#include <string>

namespace nivora::keytrap {

// Starts watching the keys (once; later calls change nothing). WINDOW is the front end's main window
// and MODE the hook mode (the front end passes 2); both are kept for trace lines, since a source
// watches the whole keyboard whatever window has the focus. True when a source watches, false when
// none could (the counts then stay at zero; KeyTrapReport says why).
bool InstallKBHook(const void* window, int mode);
// Keeps the front end's identification code (no effect on the watch).
void SetApplicationCode(std::uint32_t code);

// True once per press of the credit key (either coin key) made since the last call, within the
// last second; see key_watch.h.
bool IsCreditKeyPressed();
// True once per press of Escape made since the last call (within the last second), and while
// Escape is held down.
bool IsEscapePressed();
// Presses of '5' and of '6' since the last ResetKeyCount (or since start).
int GetKey5Count();
int GetKey6Count();
// Zeroes both counts and forgets the latched presses.
void ResetKeyCount();

// One line for the trace: the source that watches ("evdev: 1 keyboard (I-PAC)"), or why none does;
// "" before InstallKBHook.
std::string KeyTrapReport();
std::uint32_t ApplicationCode();

} // namespace nivora::keytrap
