#include "platform/sound/stream_channel.h"

#include <algorithm>
#include <limits>

#include "platform/sound/private/mixer.h"

namespace nivora::sound {
namespace {

constexpr std::int64_t kLateDropMs = 100;
constexpr std::int64_t kFollowOnMs = 20;

}  // namespace

StreamChannel::StreamChannel(AudioFormat format) : format_(format) {
    if (format_.rate > 0 && format_.channels > 0) {
        ring_.assign(static_cast<std::size_t>(format_.rate) * 2U * static_cast<std::size_t>(format_.channels), 0);
    }
    detail::RegisterChannel(this);
}

StreamChannel::~StreamChannel() { detail::UnregisterChannel(this); }

void StreamChannel::DropFront(std::size_t frames) {
    frames = std::min(frames, count_);
    head_ = (head_ + frames) % std::max<std::size_t>(Capacity(), 1);
    count_ -= frames;
    head_frame_ += static_cast<std::int64_t>(frames);
}

void StreamChannel::Push(std::span<const std::int16_t> samples, std::int64_t first_frame) {
    if (ring_.empty()) {
        return;
    }
    const auto channels = static_cast<std::size_t>(format_.channels);
    std::size_t frames = samples.size() / channels;
    std::size_t skip = 0;
    std::lock_guard lock(mutex_);
    const std::size_t capacity = Capacity();
    if (count_ == 0) {
        head_frame_ = first_frame;
    } else {
        const std::int64_t end = head_frame_ + static_cast<std::int64_t>(count_);
        const std::int64_t follow_on = format_.rate * kFollowOnMs / 1000;
        if (first_frame > end + follow_on) {
            // A gap in the track: silence up to where the new data starts.
            auto gap = static_cast<std::size_t>(first_frame - end);
            gap = std::min(gap, capacity - count_);
            for (std::size_t i = 0; i < gap; ++i) {
                const std::size_t at = (head_ + count_) % capacity;
                std::fill_n(ring_.begin() + static_cast<std::ptrdiff_t>(at * channels), channels, std::int16_t{0});
                ++count_;
            }
        } else if (first_frame < end - follow_on) {
            skip = std::min(frames, static_cast<std::size_t>(end - first_frame));
        }
    }
    for (std::size_t i = skip; i < frames && count_ < capacity; ++i) {
        const std::size_t at = (head_ + count_) % capacity;
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(i * channels), channels,
                    ring_.begin() + static_cast<std::ptrdiff_t>(at * channels));
        ++count_;
    }
}

void StreamChannel::Clear() {
    std::lock_guard lock(mutex_);
    head_ = 0;
    count_ = 0;
}

void StreamChannel::SetOrigin(std::int64_t origin_ns) {
    std::lock_guard lock(mutex_);
    origin_ns_ = origin_ns;
}

void StreamChannel::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void StreamChannel::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool StreamChannel::Enabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

std::int64_t StreamChannel::QueuedEnd() const {
    std::lock_guard lock(mutex_);
    return count_ == 0 ? -1 : head_frame_ + static_cast<std::int64_t>(count_);
}

void StreamChannel::MixInto(std::int16_t* out, std::size_t frames, std::int64_t now_ns) {
    std::lock_guard lock(mutex_);
    if (paused_ || count_ == 0 || ring_.empty()) {
        return;
    }
    const auto channels = static_cast<std::size_t>(format_.channels);
    const std::size_t capacity = Capacity();
    // The timeline frame due at the start of this buffer.
    const std::int64_t due = (now_ns - origin_ns_) / 1000 * format_.rate / 1'000'000;
    const std::int64_t late_limit = format_.rate * kLateDropMs / 1000;
    if (!enabled_) {
        // Silent but in step: what falls due in this buffer goes.
        const std::int64_t until = due + static_cast<std::int64_t>(frames);
        if (until > head_frame_) {
            DropFront(static_cast<std::size_t>(until - head_frame_));
        }
        return;
    }
    if (due - head_frame_ > late_limit) {
        DropFront(static_cast<std::size_t>(due - head_frame_));
        if (count_ == 0) {
            return;
        }
    }
    std::size_t start = 0;  // output frames of silence before the first queued frame is due
    if (head_frame_ > due) {
        const std::int64_t wait = head_frame_ - due;
        if (wait >= static_cast<std::int64_t>(frames)) {
            return;
        }
        start = static_cast<std::size_t>(wait);
    }
    const std::size_t n = std::min(frames - start, count_);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = ((head_ + i) % capacity) * channels;
        std::int16_t* dst = out + (start + i) * channels;
        for (std::size_t c = 0; c < channels; ++c) {
            const int sum = int{dst[c]} + int{ring_[at + c]};
            dst[c] = static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                                          int{std::numeric_limits<std::int16_t>::max()}));
        }
    }
    DropFront(n);
}

}  // namespace nivora::sound
