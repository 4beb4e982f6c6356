// platform/sound periodic timers: a callback run every N milliseconds on a thread of its own.
//
// Stands in for the multimedia timers (timeSetEvent with TIME_PERIODIC). Ticks keep to a steady
// clock: tick k is due k x period after the start; a tick that comes too late is run once and the
// missed ones are skipped, never queued.
//   - Stop (and the destructor) joins the timer's thread: once it returns the callback is not
//     running and never runs again, so whatever the callback uses can then be released.
//   - Stop called from inside the callback ends the timer after that tick (it cannot join itself).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace nivora::sound {

class PeriodicTimer {
public:
    PeriodicTimer() = default;
    ~PeriodicTimer();
    PeriodicTimer(const PeriodicTimer&) = delete;
    PeriodicTimer& operator=(const PeriodicTimer&) = delete;

    // Starts calling TICK every PERIOD_MS milliseconds, the first call one period from now. A
    // running timer is stopped first. false (and nothing started) for a period of 0 or no callback.
    bool Start(std::uint32_t period_ms, std::function<void()> tick);
    void Stop();
    bool Running() const;
    std::uint32_t PeriodMs() const { return period_ms_; }

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    std::function<void()> tick_;
    std::uint32_t period_ms_ = 0;
    bool stop_ = false;
    bool running_ = false;
};

}  // namespace nivora::sound
