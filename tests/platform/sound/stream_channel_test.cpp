#include "platform/sound/stream_channel.h"

#include <gtest/gtest.h>

#include <vector>

namespace nivora::sound {
namespace {

// 1000 frames a second, mono: one frame per millisecond keeps the arithmetic readable.
constexpr AudioFormat kFormat{1000, 1};
constexpr std::int64_t kMs = 1'000'000;

std::vector<std::int16_t> Ramp(int n, int from) {
    std::vector<std::int16_t> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(static_cast<std::int16_t>(from + i));
    }
    return v;
}

std::vector<std::int16_t> Mix(StreamChannel& channel, std::size_t frames, std::int64_t now_ns) {
    std::vector<std::int16_t> out(frames, 0);
    channel.MixInto(out.data(), frames, now_ns);
    return out;
}

TEST(StreamChannel, PlaysWhatIsDueOnTheTimeline) {
    struct Case {
        const char* what;
        std::int64_t now_ms;  // clock at the start of the mix, origin at 0
        std::vector<std::int16_t> want;
        std::int64_t queued_end;  // -1 when nothing is left
    };
    // Samples 1..200 placed at timeline frames 100..299; each mix asks for 4 frames.
    const Case cases[] = {
        {"early: waits in silence", 50, {0, 0, 0, 0}, 300},
        {"partly due: silence, then the start", 98, {0, 0, 1, 2}, 300},
        {"due: plays on", 100, {1, 2, 3, 4}, 300},
        {"a little late: still plays from where it is", 150, {1, 2, 3, 4}, 300},
        {"over 100 ms late: the late part goes", 205, {106, 107, 108, 109}, 300},
        {"all of it long past: nothing", 400, {0, 0, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        StreamChannel channel(kFormat);
        const auto ramp = Ramp(200, 1);
        channel.Push(ramp, 100);
        EXPECT_EQ(Mix(channel, 4, c.now_ms * kMs), c.want) << c.what;
        if (c.queued_end >= 0) {
            EXPECT_EQ(channel.QueuedEnd(), c.queued_end) << c.what;
        } else {
            EXPECT_EQ(channel.QueuedEnd(), -1) << c.what;
        }
    }
}

TEST(StreamChannel, PausedKeepsEverythingDisabledDropsInStep) {
    StreamChannel channel(kFormat);
    channel.Push(Ramp(8, 1), 0);
    channel.SetPaused(true);
    EXPECT_EQ(Mix(channel, 4, 0), (std::vector<std::int16_t>{0, 0, 0, 0}));
    EXPECT_EQ(channel.QueuedEnd(), 8);
    channel.SetPaused(false);
    channel.SetEnabled(false);
    EXPECT_FALSE(channel.Enabled());
    EXPECT_EQ(Mix(channel, 4, 0), (std::vector<std::int16_t>{0, 0, 0, 0}));
    channel.SetEnabled(true);
    EXPECT_EQ(Mix(channel, 4, 4 * kMs), (std::vector<std::int16_t>{5, 6, 7, 8}));
}

TEST(StreamChannel, OriginMovesTheTimeline) {
    StreamChannel channel(kFormat);
    channel.Push(Ramp(4, 1), 0);
    channel.SetOrigin(1000 * kMs);  // resumed: frame 0 is due at 1 s
    EXPECT_EQ(Mix(channel, 4, 999 * kMs), (std::vector<std::int16_t>{0, 1, 2, 3}));
}

TEST(StreamChannel, FollowOnGapsAndOverlapsLineUp) {
    StreamChannel channel(kFormat);
    channel.Push(Ramp(4, 1), 0);
    channel.Push(Ramp(2, 5), 4 + 10);    // 10 ms late by its own time: taken as following on
    channel.Push(Ramp(2, 7), 6 + 30);    // a 30 ms gap: silence first
    EXPECT_EQ(channel.QueuedEnd(), 38);
    channel.Push(Ramp(30, 100), 10);     // overlaps what is queued: only the part after it
    EXPECT_EQ(channel.QueuedEnd(), 40);
    const auto out = Mix(channel, 8, 0);
    EXPECT_EQ(out, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 0, 0}));
}

TEST(StreamChannel, MixingAddsAndSaturates) {
    StreamChannel channel(kFormat);
    const std::vector<std::int16_t> loud{30000, -30000, 100};
    channel.Push(loud, 0);
    std::vector<std::int16_t> out{10000, -10000, 1};
    channel.MixInto(out.data(), out.size(), 0);
    EXPECT_EQ(out, (std::vector<std::int16_t>{32767, -32768, 101}));
}

TEST(StreamChannel, KeepsAtMostTwoSeconds) {
    StreamChannel channel(kFormat);
    channel.Push(std::vector<std::int16_t>(5000, 1), 0);
    EXPECT_EQ(channel.QueuedEnd(), 2000);
    channel.Clear();
    EXPECT_EQ(channel.QueuedEnd(), -1);
}

TEST(StreamChannel, WithoutAFormatItStaysSilent) {
    StreamChannel channel(AudioFormat{});
    channel.Push(std::vector<std::int16_t>(10, 1), 0);
    EXPECT_EQ(channel.QueuedEnd(), -1);
    std::vector<std::int16_t> out(4, 0);
    channel.MixInto(out.data(), out.size(), 0);
    EXPECT_EQ(out, (std::vector<std::int16_t>(4, 0)));
}

}  // namespace
}  // namespace nivora::sound
