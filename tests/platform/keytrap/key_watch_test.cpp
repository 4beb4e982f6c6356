// Tests of platform/keytrap/key_watch.cpp: counts, latches and how long a press is kept.
#include "platform/keytrap/key_watch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nivora::keytrap {
namespace {

constexpr std::uint16_t kVkNumpad5 = 101;

class KeyWatchTest : public ::testing::Test {
  protected:
    // Down and up carry the same time, as the clock moves only when a test changes now_ms_.
    void Press(std::uint16_t vk) {
        watch_.OnKey({vk, true, false});
        watch_.OnKey({vk, false, false});
    }

    // Declared before watch_, whose clock reads it, so the value is set by the time the watch is
    // built.
    std::uint64_t now_ms_ = 5000;
    KeyWatch watch_{[this] { return now_ms_; }};
};

TEST_F(KeyWatchTest, CoinPressesAreCountedPerKey) {
    for (int i = 0; i < 3; ++i)
        Press(kVkCoin1);
    Press(kVkCoin2);
    Press(kVkNumpad5); // the keypad's 5 is no coin key
    Press('7');
    EXPECT_EQ(watch_.Key5Count(), 3);
    EXPECT_EQ(watch_.Key6Count(), 1);
}

// Only the first down event counts; the five that follow have the repeat flag set, so the count
// stays at 1.
TEST_F(KeyWatchTest, HeldKeyCountsOnce) {
    watch_.OnKey({kVkCoin1, true, false});
    for (int i = 0; i < 5; ++i)
        watch_.OnKey({kVkCoin1, true, true});
    watch_.OnKey({kVkCoin1, false, false});
    EXPECT_EQ(watch_.Key5Count(), 1);
}

TEST_F(KeyWatchTest, ResetZeroesCountsAndForgetsPresses) {
    Press(kVkCoin1);
    Press(kVkCoin2);
    Press(kVkEscape);
    watch_.Reset();
    EXPECT_EQ(watch_.Key5Count(), 0);
    EXPECT_EQ(watch_.Key6Count(), 0);
    EXPECT_FALSE(watch_.TakeCreditPress());
    EXPECT_FALSE(watch_.TakeEscapePress());
}

// What Take* answers on successive polls after a sequence of events.
struct LatchCase {
    const char* name;
    std::uint16_t vk;       // pressed at t=5000
    std::uint64_t asked_at; // first poll
    bool credit;            // TakeCreditPress at ASKED_AT
    bool escape;            // TakeEscapePress at ASKED_AT
};

TEST_F(KeyWatchTest, PressIsReportedOnceWithinItsLifetime) {
    const std::vector<LatchCase> cases = {
        {"coin 1 at once", kVkCoin1, 5000, true, false},
        {"coin 2 after 100 ms", kVkCoin2, 5100, true, false},
        {"coin at the end of the lifetime", kVkCoin1, 5000 + KeyWatch::kPressLifetime_ms, true, false},
        {"coin pressed long before", kVkCoin1, 65000, false, false},
        {"escape after 100 ms", kVkEscape, 5100, false, true},
        {"escape pressed long before", kVkEscape, 65000, false, false},
        {"other key", 'A', 5000, false, false},
    };
    for (const auto& c : cases) {
        // The rows share one watch, so each starts from a reset and the clock goes back to 5000.
        // Otherwise a press from one row could answer in the next.
        watch_.Reset();
        now_ms_ = 5000;
        Press(c.vk);
        now_ms_ = c.asked_at;
        EXPECT_EQ(watch_.TakeCreditPress(), c.credit) << c.name;
        EXPECT_EQ(watch_.TakeEscapePress(), c.escape) << c.name;
        EXPECT_FALSE(watch_.TakeCreditPress()) << c.name << ": reported twice";
        EXPECT_FALSE(watch_.TakeEscapePress()) << c.name << ": reported twice";
    }
}

// The lifetime does not apply while the key is down, so both polls answer true even 10000 ms after
// the press. They have also used up the press itself, so nothing is left to report after the
// release.
TEST_F(KeyWatchTest, EscapeHeldDownIsReportedUntilReleased) {
    watch_.OnKey({kVkEscape, true, false});
    now_ms_ += 10000;
    EXPECT_TRUE(watch_.TakeEscapePress());
    EXPECT_TRUE(watch_.TakeEscapePress());
    watch_.OnKey({kVkEscape, false, false});
    EXPECT_FALSE(watch_.TakeEscapePress());
}

// The latch expires but the count does not: after 60000 ms the press is no longer a credit event,
// yet Key5Count still includes it.
TEST_F(KeyWatchTest, CoinCountsOutliveTheLatch) {
    Press(kVkCoin1);
    now_ms_ += 60000;
    EXPECT_FALSE(watch_.TakeCreditPress());
    EXPECT_EQ(watch_.Key5Count(), 1);
}

// Built without a clock function, the watch uses its own clock, and a press made a moment ago must
// lie within the lifetime on it.
TEST(KeyWatchClockTest, RealClockKeepsAFreshPress) {
    KeyWatch watch;
    watch.OnKey({kVkEscape, true, false});
    watch.OnKey({kVkEscape, false, false});
    EXPECT_TRUE(watch.TakeEscapePress());
    EXPECT_FALSE(watch.TakeEscapePress());
}

} // namespace
} // namespace nivora::keytrap
