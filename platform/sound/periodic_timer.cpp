#include "platform/sound/periodic_timer.h"

#include <chrono>

namespace nivora::sound {

PeriodicTimer::~PeriodicTimer() { Stop(); }

bool PeriodicTimer::Start(std::uint32_t period_ms, std::function<void()> tick) {
    {
        std::lock_guard lock(mutex_);
        if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
            return false;  // a timer cannot restart itself from its own callback
        }
    }
    Stop();
    if (period_ms == 0 || !tick) {
        return false;
    }
    std::lock_guard lock(mutex_);
    tick_ = std::move(tick);
    period_ms_ = period_ms;
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void PeriodicTimer::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        running_ = false;
        if (thread_.joinable() && thread_.get_id() == std::this_thread::get_id()) {
            return;  // inside the callback: the thread ends after this tick and is joined later
        }
        thread = std::move(thread_);
    }
    wake_.notify_all();
    if (thread.joinable()) {
        thread.join();
    }
}

bool PeriodicTimer::Running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void PeriodicTimer::Run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(mutex_);
    const auto period = std::chrono::milliseconds(period_ms_);
    auto due = Clock::now() + period;
    while (!stop_) {
        if (wake_.wait_until(lock, due, [this] { return stop_; })) {
            break;
        }
        lock.unlock();
        tick_();
        lock.lock();
        due += period;
        const auto now = Clock::now();
        if (due <= now) {
            due = now + period;  // late: skip the missed ticks
        }
    }
}

}  // namespace nivora::sound
