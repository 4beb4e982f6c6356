#include "platform/sound/periodic_timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace nivora::sound {
namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

TEST(PeriodicTimer, TicksUntilStoppedAndNeverAfter) {
    std::atomic<int> ticks{0};
    PeriodicTimer timer;
    ASSERT_TRUE(timer.Start(5, [&] { ++ticks; }));
    EXPECT_TRUE(timer.Running());
    EXPECT_EQ(timer.PeriodMs(), 5u);
    ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    const int seen = ticks;
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(ticks, seen);
}

TEST(PeriodicTimer, RefusesAZeroPeriodOrNoCallback) {
    PeriodicTimer timer;
    EXPECT_FALSE(timer.Start(0, [] {}));
    EXPECT_FALSE(timer.Start(10, {}));
    EXPECT_FALSE(timer.Running());
}

TEST(PeriodicTimer, StopJoinsATickInProgress) {
    // The callback's data goes right after Stop: Stop must wait for the tick that runs.
    auto data = std::make_unique<std::atomic<int>>(0);
    std::atomic<bool> in_tick{false};
    PeriodicTimer timer;
    ASSERT_TRUE(timer.Start(1, [&, p = data.get()] {
        in_tick = true;
        std::this_thread::sleep_for(20ms);
        ++*p;
        in_tick = false;
    }));
    ASSERT_TRUE(WaitFor([&] { return in_tick.load(); }));
    timer.Stop();
    EXPECT_FALSE(in_tick);
    data.reset();
}

TEST(PeriodicTimer, StopFromInsideTheCallbackEndsTheTimer) {
    std::atomic<int> ticks{0};
    PeriodicTimer timer;
    ASSERT_TRUE(timer.Start(2, [&] {
        if (++ticks == 2) {
            timer.Stop();
        }
    }));
    ASSERT_TRUE(WaitFor([&] { return !timer.Running(); }));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ticks, 2);
    ASSERT_TRUE(timer.Start(2, [&] { ++ticks; }));  // restartable afterwards
    ASSERT_TRUE(WaitFor([&] { return ticks > 2; }));
}

}  // namespace
}  // namespace nivora::sound
