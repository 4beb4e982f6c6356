// Blending glyph coverage into RGB565 pixels.
#include "platform/text/private/coverage.h"

#include <gtest/gtest.h>

namespace nivora::text::detail {
namespace {

using video::Rgb565;

TEST(BlendPixel, CoverageMovesThePixelTowardsTheColour) {
    const std::uint16_t black = 0;
    const std::uint16_t white = 0xFFFF;
    struct Case {
        std::uint16_t dst;
        std::uint8_t r, g, b;
        unsigned alpha;
        std::uint16_t expect;
    };
    // Alpha 0 must return the pixel bit for bit and 255 the exact colour. In between the blend is
    // linear: 128 over black gives 255 * 128 / 255 = 128, and 51, a fifth of 255, turns red 255
    // into 204 and blue 0 into 51.
    for (const Case c : {
             Case{black, 255, 255, 255, 0, black},
             Case{white, 0, 0, 0, 0, white},
             Case{0x1234, 10, 20, 30, 0, 0x1234},
             Case{black, 255, 255, 255, 255, white},
             Case{0x1234, 255, 0, 0, 255, Rgb565::FromRgb(255, 0, 0).value},
             Case{black, 255, 255, 255, 128, Rgb565::FromRgb(128, 128, 128).value},
             Case{white, 0, 0, 0, 128, Rgb565::FromRgb(127, 127, 127).value},
             Case{Rgb565::FromRgb(255, 0, 0).value, 0, 0, 255, 51, Rgb565::FromRgb(204, 0, 51).value},
         }) {
        EXPECT_EQ(BlendPixel(c.dst, c.r, c.g, c.b, c.alpha), c.expect) << std::hex << c.dst << " a=" << std::dec << c.alpha;
    }
    // Over the whole range, the result lies between the two ends in every channel.
    for (unsigned a = 0; a <= 255; ++a) {
        // Red and blue rise while green falls from 200 to 10, so lo and hi take the smaller and
        // larger end for each channel separately.
        const Rgb565 p{BlendPixel(Rgb565::FromRgb(40, 200, 90).value, 250, 10, 160, a)};
        const Rgb565 lo = Rgb565::FromRgb(40, 10, 90);
        const Rgb565 hi = Rgb565::FromRgb(250, 200, 160);
        ASSERT_GE(p.Red5(), lo.Red5());
        ASSERT_LE(p.Red5(), hi.Red5());
        ASSERT_GE(p.Green6(), lo.Green6());
        ASSERT_LE(p.Green6(), hi.Green6());
        ASSERT_GE(p.Blue5(), lo.Blue5());
        ASSERT_LE(p.Blue5(), hi.Blue5());
    }
}

TEST(BlendCoverage, ShortCoverageBuffersAreRefused) {
    video::Surface s(8, 8);
    // An 8 by 8 coverage needs 64 bytes and this one has 10, so drawing it would read past the end
    // of the vector. It is tried once turned and once upright, and the surface must stay black
    // both times.
    Coverage bad{.width = 8, .height = 8, .alpha = std::vector<std::uint8_t>(10, 255)};
    BlendCoverage(s, s.Bounds(), bad, {.x = 0, .y = 0, .escapement = 450}, 0xFFFFFF, std::nullopt);
    BlendCoverage(s, s.Bounds(), bad, {}, 0xFFFFFF, std::nullopt);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(s.At(x, y), 0);
    }
}

}  // namespace
}  // namespace nivora::text::detail
