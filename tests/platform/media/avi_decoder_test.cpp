#include "platform/media/avi_decoder.h"

#include <gtest/gtest.h>

#include "media_test_support.h"
#include "tests/support/temp_dir.h"

namespace nivora::media {
namespace {

using nivora::testing::ClipSpec;
using nivora::testing::MakeRawAvi;
using nivora::testing::Near;
using nivora::testing::RawAviSpec;
using nivora::testing::Rgb555;
using nivora::testing::TempDir;

// X1R5G5B5 row colours and what they become in 5-6-5 (green's five bits widen to six by doubling).
constexpr std::uint16_t kRowColours[] = {0x7C00, 0x001F, 0x7FFF, 0x7C1F, 0x0000, 0x03FF};
constexpr std::uint16_t kRowColours565[] = {0xF800, 0x001F, 0xFFDF, 0xF81F, 0x0000, 0x07DF};

// Frame F: row y has colour kRowColours[(y + f) % 6].
RawAviSpec Stripes(int width, int height, int frames) {
    RawAviSpec spec;
    spec.width = width;
    spec.height = height;
    for (int f = 0; f < frames; ++f) {
        std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<std::size_t>(y * width + x)] = kRowColours[(y + f) % 6];
            }
        }
        spec.frames.push_back(pixels);
    }
    return spec;
}

void ExpectStripes(const video::Surface& out, int frame) {
    for (int y = 0; y < out.Height(); ++y) {
        const std::uint16_t want = kRowColours565[(y + frame) % 6];
        for (int x : {0, out.Width() / 2, out.Width() - 1}) {
            ASSERT_EQ(out.At(x, y), want) << "frame " << frame << " row " << y << " column " << x;
        }
    }
}

TEST(AviDecoder, OddWidthSixteenBitRowsCopyWithoutDrift) {
    // 321 pixels of 16 bits: 642 bytes of picture in rows padded to 644, stored bottom-up.
    TempDir dir;
    const auto path = dir.Write("stripes.avi", MakeRawAvi(Stripes(321, 7, 3)));
    AviDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(path, &error)) << error;
    EXPECT_EQ(decoder.Width(), 321);
    EXPECT_EQ(decoder.Height(), 7);
    EXPECT_EQ(decoder.FrameCount(), 3u);
    EXPECT_EQ(decoder.PeriodMs(), 67u);
    EXPECT_TRUE(decoder.IsPlayable());
    video::Surface out;
    for (std::uint32_t f = 0; f < 3; ++f) {
        ASSERT_TRUE(decoder.DecodeFrame(f, out)) << f;
        ExpectStripes(out, static_cast<int>(f));
    }
}

TEST(AviDecoder, FramesComeByIndexInAnyOrder) {
    TempDir dir;
    const auto path = dir.Write("stripes.avi", MakeRawAvi(Stripes(8, 6, 5)));
    AviDecoder decoder;
    ASSERT_TRUE(decoder.Open(path));
    video::Surface out;
    for (std::uint32_t f : {0u, 1u, 4u, 2u, 2u, 0u, 3u}) {
        ASSERT_TRUE(decoder.DecodeFrame(f, out)) << f;
        ExpectStripes(out, static_cast<int>(f));
    }
    // Past the end: refused, the last picture left alone.
    EXPECT_FALSE(decoder.DecodeFrame(5, out));
    ExpectStripes(out, 3);
}

TEST(AviDecoder, EncodedClipsDecodeByIndex) {
    using nivora::testing::kBlue;
    using nivora::testing::kGreen;
    using nivora::testing::kRed;
    for (auto codec : {ClipSpec::Codec::Mpeg4, ClipSpec::Codec::Mjpeg}) {
        TempDir dir;
        ClipSpec spec;
        spec.rate = 15;
        spec.colours = {kRed, kGreen, kBlue, kRed, kGreen, kBlue, kRed, kGreen};
        spec.codec = codec;
        spec.gop = 3;
        std::string error;
        ASSERT_TRUE(nivora::testing::WriteClip(dir / "clip.avi", spec, &error)) << error;
        AviDecoder decoder;
        ASSERT_TRUE(decoder.Open(dir / "clip.avi", &error)) << error;
        EXPECT_EQ(decoder.PeriodMs(), 67u);
        EXPECT_EQ(decoder.FrameCount(), 8u);
        video::Surface out;
        for (std::uint32_t f : {0u, 1u, 2u, 7u, 4u, 5u}) {
            ASSERT_TRUE(decoder.DecodeFrame(f, out)) << f;
            EXPECT_TRUE(Near(out.At(32, 24), spec.colours[f])) << "frame " << f << " got " << out.At(32, 24);
        }
    }
}

TEST(AviDecoder, HeaderClaimsDoNotOverrunBuffers) {
    // A suggested buffer of 1 byte for frames of 64: the frames are still read whole, nowhere
    // copied into a 1-byte buffer (AddressSanitizer watches this test).
    TempDir dir;
    RawAviSpec spec = Stripes(8, 4, 2);
    spec.suggested_buffer = 1;
    const auto path = dir.Write("small_buffer.avi", MakeRawAvi(spec));
    AviDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.Open(path, &error)) << error;
    video::Surface out;
    ASSERT_TRUE(decoder.DecodeFrame(1, out));
    ExpectStripes(out, 1);
}

TEST(AviDecoder, RefusesBrokenStreamsWithAMessage) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message_part;
    };
    RawAviSpec no_rate = Stripes(4, 2, 2);
    no_rate.rate = 0;
    RawAviSpec no_scale = Stripes(4, 2, 2);
    no_scale.scale = 0;
    std::string cut = MakeRawAvi(Stripes(4, 2, 2));
    cut.resize(60);
    const Case cases[] = {
        {"no_rate.avi", MakeRawAvi(no_rate), "frame rate of 0/1"},
        {"no_scale.avi", MakeRawAvi(no_scale), "frame rate of 15/0"},
        {"cut.avi", cut, "cut.avi"},
        {"text.avi", "this is not a video", "not an AVI"},
        {"empty.avi", "", "not an AVI"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto path = dir.Write(c.name, c.bytes);
        AviDecoder decoder;
        std::string error;
        EXPECT_FALSE(decoder.Open(path, &error)) << c.name;
        EXPECT_NE(error.find(c.message_part), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(decoder.IsOpen());
        video::Surface out;
        EXPECT_FALSE(decoder.DecodeFrame(0, out));
    }
}

TEST(AviDecoder, PalettePicturesAreNotPlayable) {
    TempDir dir;
    RawAviSpec spec = Stripes(4, 2, 1);
    spec.bit_count = 8;
    AviDecoder decoder;
    // FFmpeg may or may not decode the (fake) palette stream; either way it is not for playing.
    decoder.Open(dir.Write("palette.avi", MakeRawAvi(spec)));
    EXPECT_FALSE(decoder.IsPlayable());
}

}  // namespace
}  // namespace nivora::media
