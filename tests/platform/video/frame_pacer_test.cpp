// Tests of platform/video/frame_pacer.cpp on a made-up clock.
#include "platform/video/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using nivora::video::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

constexpr Clock::time_point kStart{std::chrono::seconds(1000)};

// Presents asked for at START + each of ASKED (ms); the waits the pacer gives, in whole ms.
std::vector<long> Waits(FramePacer& pacer, const std::vector<long>& asked) {
    std::vector<long> waits;
    for (long at : asked) {
        const auto wait = pacer.WaitBeforePresent(kStart + milliseconds(at));
        waits.push_back(std::chrono::duration_cast<milliseconds>(wait).count());
    }
    return waits;
}

TEST(FramePacerTest, WithoutVsyncPresentsKeepOneRefreshApart) {
    struct Case {
        const char* what;
        int refresh_hz;
        std::vector<long> asked;
        std::vector<long> waits;
    };
    const Case cases[] = {
        {"a loop that draws in no time waits out each period", 100, {0, 0, 10, 20, 20}, {0, 10, 10, 10, 20}},
        {"late by less than a period: at once, the schedule kept", 100, {0, 15, 21, 25}, {0, 0, 0, 5}},
        {"late by more than a period: the schedule starts again", 100, {0, 35, 36}, {0, 0, 9}},
        {"unknown refresh: 60 Hz", 0, {0, 0}, {0, 16}},
        {"a slow loop never waits", 100, {0, 12, 24, 36}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        FramePacer pacer(c.refresh_hz, false);
        EXPECT_TRUE(pacer.Pacing()) << c.what;
        EXPECT_EQ(Waits(pacer, c.asked), c.waits) << c.what;
    }
}

TEST(FramePacerTest, AVsyncClaimIsBelievedUntilPresentsComeTooFast) {
    // A synced display: presents a period apart; the pacer never holds one back.
    FramePacer synced(100, true);
    std::vector<long> every_period;
    for (long i = 0; i < 60; ++i) every_period.push_back(i * 10);
    EXPECT_EQ(Waits(synced, every_period), std::vector<long>(60, 0));
    EXPECT_FALSE(synced.Pacing());

    // A claim that proves false: presents a millisecond apart; from the thirtieth on the pacer
    // takes over.
    FramePacer claimed(100, true);
    std::vector<long> fast;
    for (long i = 0; i < 32; ++i) fast.push_back(i);
    const auto waits = Waits(claimed, fast);
    EXPECT_TRUE(claimed.Pacing());
    EXPECT_EQ(std::vector<long>(waits.begin(), waits.begin() + 30), std::vector<long>(30, 0));
    EXPECT_EQ(waits[30], 9) << "paced once the claim was found false";
}

}  // namespace
