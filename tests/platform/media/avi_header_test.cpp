/*
 * Tests the timing helpers and the AVI header parser on files that MakeRawAvi builds in memory, so
 * the expected header values are known in advance. The parser tests start mainly from the small
 * clip of TwoFrames, change a few fields, and compare the parsed header or a part of the error
 * text. One test goes through a temporary directory to cover reading from disk.
 */
#include "platform/media/avi_header.h"

#include <gtest/gtest.h>

#include "clip_writer.h"
#include "tests/support/temp_dir.h"

namespace nivora::media {
namespace {

using testing::MakeRawAvi;
using testing::RawAviSpec;

// One rate and scale pair with the period it must give; nullopt stands for a pair that has no
// usable period.
struct PeriodCase {
    std::uint32_t rate;
    std::uint32_t scale;
    std::optional<std::uint32_t> period_ms;
};

// The exact period is 1000 * scale / rate: 15/1 gives 66.67 and rounds up to 67, 30000/1001 gives
// 33.37 and rounds down to 33. For 10000/1 the result of 0.1 is raised to 1.
TEST(FramePeriod, RoundsTheFrameDurationToTheNearestMillisecond) {
    const PeriodCase cases[] = {
        {15, 1, 67},        {30000, 1001, 33}, {25, 1, 40},      {30, 1, 33}, {24000, 1001, 42},
        {1, 1, 1000},       {1, 2, 2000},      {2000, 1, 1},     {10000, 1, 1},  // never a 0 ms timer
        {0, 1, std::nullopt}, {15, 0, std::nullopt}, {0, 0, std::nullopt},
        {1, 0xFFFFFFFFu, std::nullopt},  // over 49 days a frame: no 32-bit period
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FramePeriodMs(c.rate, c.scale), c.period_ms) << c.rate << "/" << c.scale;
    }
    // Unlike the period, the rate is cut, not rounded: 29.97 becomes 29.
    EXPECT_EQ(FramesPerSecond(30000, 1001), 29u);
    EXPECT_EQ(FramesPerSecond(15, 0), 0u);
}

// The odd width matters: a row of 3 pixels takes 6 bytes and needs 2 bytes of padding. The first
// frame is pure red, the second pure blue.
RawAviSpec TwoFrames() {
    RawAviSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.frames = {std::vector<std::uint16_t>(6, 0x7C00), std::vector<std::uint16_t>(6, 0x001F)};
    return spec;
}

TEST(AviHeader, ReadsTheVideoStreamHeader) {
    RawAviSpec spec = TwoFrames();
    spec.rate = 30000;
    spec.scale = 1001;
    spec.suggested_buffer = 77;
    std::string error;
    const auto header = ParseAviVideoHeader(MakeRawAvi(spec), &error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->rate, 30000u);
    EXPECT_EQ(header->scale, 1001u);
    EXPECT_EQ(header->length, 2u);
    EXPECT_EQ(header->suggested_buffer_size, 77u);
    EXPECT_EQ(header->width, 3);
    EXPECT_EQ(header->height, 2);
    EXPECT_EQ(header->bit_count, 16);
    EXPECT_FALSE(header->top_down);
}

TEST(AviHeader, RefusesStreamsWithoutTimingOrSize) {
    struct Case {
        std::uint32_t rate, scale;
        int width;
        const char* message_part;
    };
    const Case cases[] = {
        {0, 1, 3, "frame rate of 0/1"},
        {15, 0, 3, "frame rate of 15/0"},
        {15, 1, 0, "picture size"},
    };
    for (const auto& c : cases) {
        RawAviSpec spec = TwoFrames();
        spec.rate = c.rate;
        spec.scale = c.scale;
        spec.width = c.width;
        // A picture without width has no pixels, so the frame list is emptied to match.
        if (c.width == 0) {
            spec.frames.clear();
        }
        std::string error;
        EXPECT_FALSE(ParseAviVideoHeader(MakeRawAvi(spec), &error));
        EXPECT_NE(error.find(c.message_part), std::string::npos) << error;
    }
}

TEST(AviHeader, RefusesWhatIsNoAvi) {
    const std::string inputs[] = {"", "RIFF", "RIFF\x04\0\0\0WAVE", std::string(100, '\xFF'), "RIFF\0\0\0\0AVI "};
    for (const auto& bytes : inputs) {
        std::string error;
        EXPECT_FALSE(ParseAviVideoHeader(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(AviHeader, EveryCutShortFileIsRefusedOrReadWithoutOverrun) {
    const std::string whole = MakeRawAvi(TwoFrames());
    const auto full = ParseAviVideoHeader(whole);
    ASSERT_TRUE(full);
    for (std::size_t n = 0; n < whole.size(); ++n) {
        // Copy into a buffer of exactly N bytes so that a sanitizer sees any read past it.
        const std::string cut = whole.substr(0, n);
        const auto header = ParseAviVideoHeader(cut);
        // A cut behind the header fields may still parse, so success is allowed, but the rate must
        // then agree with the whole file.
        if (header) {
            EXPECT_EQ(header->rate, full->rate) << n;
        }
    }
}

TEST(AviHeader, ReadsAFileFromDisk) {
    nivora::testing::TempDir dir;
    const auto path = dir.Write("anim.avi", MakeRawAvi(TwoFrames()));
    EXPECT_TRUE(ReadAviVideoHeader(path));
    std::string error;
    EXPECT_FALSE(ReadAviVideoHeader(dir / "missing.avi", &error));
    EXPECT_NE(error.find("missing.avi"), std::string::npos);
}

}  // namespace
}  // namespace nivora::media
