// platform/keytrap key watch: counts, latches and their lifetime.
#include "platform/keytrap/key_watch.h"

#include <chrono>

namespace nivora::keytrap {

KeyWatch::KeyWatch(Clock clock) : clock_(std::move(clock)) {}

std::uint64_t KeyWatch::Now() const {
    if (clock_)
        return clock_();
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void KeyWatch::OnKey(const KeyEvent& event) {
    if (event.virtual_key == kVkEscape)
        escape_down_ = event.down;
    if (!event.down || event.repeat)
        return;
    const std::uint64_t stamp = Now() + 1;
    switch (event.virtual_key) {
    case kVkCoin1:
        ++key5_count_;
        credit_latch_ = stamp;
        break;
    case kVkCoin2:
        ++key6_count_;
        credit_latch_ = stamp;
        break;
    case kVkEscape:
        escape_latch_ = stamp;
        break;
    default:
        break;
    }
}

bool KeyWatch::TakeLatch(std::atomic<std::uint64_t>& latch) {
    const std::uint64_t stamp = latch.exchange(0);
    if (stamp == 0)
        return false;
    const std::uint64_t pressed = stamp - 1;
    const std::uint64_t now = Now();
    return now < pressed || now - pressed <= kPressLifetime_ms;
}

bool KeyWatch::TakeCreditPress() {
    return TakeLatch(credit_latch_);
}

bool KeyWatch::TakeEscapePress() {
    const bool latched = TakeLatch(escape_latch_);
    return latched || escape_down_.load();
}

void KeyWatch::Reset() {
    key5_count_ = 0;
    key6_count_ = 0;
    credit_latch_ = 0;
    escape_latch_ = 0;
}

} // namespace nivora::keytrap
