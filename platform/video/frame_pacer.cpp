#include "platform/video/frame_pacer.h"

namespace nivora::video {

namespace {

// Presents looked at before a vertical-sync claim is judged, and how many of them may come less
// than three quarters of a period after the one before (a synced display shows a few at start-up).
constexpr int kClaimPresents = 30;
constexpr int kClaimTooSoonAllowed = 10;

}  // namespace

FramePacer::FramePacer(int refresh_hz, bool vsync_claimed)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
          1'000'000'000LL / (refresh_hz > 0 ? refresh_hz : kFallbackRefreshHz)))),
      pacing_(!vsync_claimed) {}

void FramePacer::WatchClaim(Clock::time_point now) {
    if (claim_presents_ > 0 && now - last_present_ < period_ * 3 / 4) ++claim_too_soon_;
    last_present_ = now;
    if (++claim_presents_ < kClaimPresents) return;
    if (claim_too_soon_ > kClaimTooSoonAllowed) pacing_ = true;
    claim_presents_ = -1;  // judged once
}

FramePacer::Clock::duration FramePacer::WaitBeforePresent(Clock::time_point now) {
    if (!pacing_) {
        if (claim_presents_ >= 0) WatchClaim(now);
        if (!pacing_) return Clock::duration::zero();
    }
    if (!started_ || now - due_ > period_) {
        // The first paced present, or one more than a period late: the schedule starts here.
        started_ = true;
        due_ = now + period_;
        return Clock::duration::zero();
    }
    if (now >= due_) {
        due_ += period_;
        return Clock::duration::zero();
    }
    const Clock::duration wait = due_ - now;
    due_ += period_;
    return wait;
}

}  // namespace nivora::video
