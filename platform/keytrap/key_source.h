// platform/keytrap sources: where the key watch gets its key presses from.
//
// The watch must see keys while an emulator has the keyboard and the front end is in the background,
// without taking them from the emulator. Three sources do that in their own way, chosen at run time
// (source_selection.h):
//   - evdev: every readable keyboard under /dev/input, read through libevdev, never grabbed;
//   - XInput2: raw key events of the X display, which the server sends whatever window has the focus;
//   - the test source (test_key_source.h), which tests drive by hand.
// A real source reads on a thread of its own and calls the handler there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nivora::keytrap {

struct KeyEvent {
    std::uint16_t virtual_key = 0; // Windows virtual-key code
    bool down = false;             // pressed (true) or released
    bool repeat = false;           // a key-repeat of a key held down (not a new press)
    bool operator==(const KeyEvent&) const = default;
};

using KeyHandler = std::function<void(const KeyEvent&)>;

class KeySource {
  public:
    virtual ~KeySource() = default;
    // One line for trace and diagnostics: "evdev: 2 keyboards (AT keyboard, I-PAC)".
    virtual std::string Describe() const = 0;
    // Starts calling HANDLER for every key event; false when the source cannot run.
    virtual bool Start(KeyHandler handler) = 0;
    // Stops; no call of the handler runs once it returns. The destructor stops too.
    virtual void Stop() = 0;
};

} // namespace nivora::keytrap
