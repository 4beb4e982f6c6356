// platform/keytrap key watch: counts and latches of the keys the front end asks about.
//
// Keys are Windows virtual-key codes. The coin keys are '5' (53) and '6' (54) on the main row (the
// keypad's 5 is another key, VK_NUMPAD5); the credit key is either coin key, the keys whose action
// words are "CREDIT5" and "CREDIT6"; escape is VK_ESCAPE (27).
//   - Each coin-key press (a key-down that is not a key-repeat) adds one to its count until Reset.
//   - A press of the credit key or of escape is latched: the next TakeCreditPress / TakeEscapePress
//     reports it once and clears it. A latched press is forgotten after kPressLifetime_ms, so a key
//     pressed while the front end was in use never ends a game started later.
//   - TakeEscapePress is also true while escape is held down.
// Every member may be called from any thread; the counts and latches are atomics.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/keytrap/key_source.h"

namespace nivora::keytrap {

inline constexpr std::uint16_t kVkEscape = 27;
inline constexpr std::uint16_t kVkCoin1 = 53; // '5'
inline constexpr std::uint16_t kVkCoin2 = 54; // '6'

class KeyWatch {
  public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<std::uint64_t()>;
    static constexpr std::uint64_t kPressLifetime_ms = 1000;

    // CLOCK empty: std::chrono::steady_clock.
    explicit KeyWatch(Clock clock = {});

    void OnKey(const KeyEvent& event);

    bool TakeCreditPress();
    bool TakeEscapePress();
    int Key5Count() const { return key5_count_.load(); }
    int Key6Count() const { return key6_count_.load(); }
    // Zeroes both counts and forgets latched presses.
    void Reset();

  private:
    std::uint64_t Now() const;
    bool TakeLatch(std::atomic<std::uint64_t>& latch);

    Clock clock_;
    std::atomic<int> key5_count_{0};
    std::atomic<int> key6_count_{0};
    // Time of the latched press plus one (0: none).
    std::atomic<std::uint64_t> credit_latch_{0};
    std::atomic<std::uint64_t> escape_latch_{0};
    std::atomic<bool> escape_down_{false};
};

} // namespace nivora::keytrap
