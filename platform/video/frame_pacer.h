// platform/video frame pacing: presents kept one display refresh apart when the display does not
// wait for the vertical blank itself.
//
// Without vertical sync (SDL's software renderer, the offscreen driver, a driver that says it syncs
// but does not) every present returns at once and a loop that draws as fast as it can takes a whole
// core for frames nobody sees. The pacer keeps a schedule of due times one period apart: a present
// asked for before its due time waits (sleeping) until then; one that comes late goes at once and the
// schedule stays, or, when more than a period late, starts again from that present.
//
// It also tells whether a display that claims vertical sync really gives it: a vertical-synced
// display cannot present faster than its refresh, so when the first presents mostly come
// less than three quarters of a period apart the claim is not believed and the pacer takes over.
#pragma once

#include <chrono>
#include <cstdint>

namespace nivora::video {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFallbackRefreshHz = 60;

    // REFRESH_HZ of the display (0 or less when unknown: 60); VSYNC_CLAIMED: the renderer says its
    // presents wait for the vertical blank.
    FramePacer(int refresh_hz, bool vsync_claimed);

    // The wait before a present asked for at NOW (zero when it may go at once); the present is then
    // taken to happen at NOW plus that wait.
    Clock::duration WaitBeforePresent(Clock::time_point now);

    // True while presents are paced here (no vertical sync, or a claim that proved false).
    bool Pacing() const { return pacing_; }
    Clock::duration Period() const { return period_; }

private:
    void WatchClaim(Clock::time_point now);

    Clock::duration period_;
    bool pacing_;
    bool started_ = false;
    Clock::time_point due_{};
    // Checking a vertical-sync claim: presents seen, and how many came too soon.
    int claim_presents_ = 0;
    int claim_too_soon_ = 0;
    Clock::time_point last_present_{};
};

}  // namespace nivora::video
