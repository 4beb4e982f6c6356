#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "frontend/display/sprite.h"

using nivora::video::Rect;
using nivora::video::Rgb565;
using nivora::video::Surface;

namespace {

constexpr std::uint16_t Pixel(int r, int g, int b) { return static_cast<std::uint16_t>((r << 11) | (g << 5) | b); }

// A sprite holding PICTURE as its image, placed at (X, Y) at its own size, drawing into TARGET.
struct Rig {
    SurfaceMaker maker;
    CSprite sprite;
    Rig(const Surface& picture, int x, int y) {
        sprite.m_pDirectDraw = &maker;
        sprite.m_pDDSurface = std::make_unique<Surface>(picture);
        sprite.m_nImageWidth = picture.Width();
        sprite.m_nImageHeight = picture.Height();
        sprite.m_rcSource = picture.Bounds();
        sprite.Place(x, y, picture.Width(), picture.Height());
        sprite.m_bUseColorKey = 0;
    }
};

Surface Filled(int w, int h, std::uint16_t v) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = v;
    return s;
}

TEST(Blend, SingleAndPairedFormulas) {
    struct Case {
        std::uint16_t s, d;
        int alpha, width;
        std::vector<std::uint16_t> expected;
    };
    const Case cases[] = {
        // Alpha 255 alone leaves a faint share of the target: 31 over 0 gives 30 (green 63 gives 62).
        {Pixel(31, 63, 31), 0, 255, 1, {Pixel(30, 62, 30)}},
        // The pair formula ((s - d + 64) a) / 256 + d - a / 4 gives 31 there.
        {Pixel(31, 63, 31), 0, 255, 2, {Pixel(31, 63, 31), Pixel(31, 63, 31)}},
        // At an alpha that is not a multiple of 4 the two differ by one: 10 over 0 at 102.
        {Pixel(10, 10, 10), 0, 102, 3, {Pixel(3, 3, 3), Pixel(4, 4, 4), Pixel(4, 4, 4)}},
        // Rounding toward minus infinity on the way down: 0 over 31 at 100 gives 18.
        {0, Pixel(31, 63, 31), 100, 1, {Pixel(18, 38, 18)}},
        {0, Pixel(31, 63, 31), 100, 2, {Pixel(18, 38, 18), Pixel(18, 38, 18)}},
        // Alpha above 256 is limited to 256: the source exactly.
        {Pixel(7, 9, 11), Pixel(1, 2, 3), 999, 1, {Pixel(7, 9, 11)}},
        {Pixel(7, 9, 11), Pixel(1, 2, 3), 0, 2, {Pixel(1, 2, 3), Pixel(1, 2, 3)}},
    };
    for (const Case& c : cases) {
        Rig rig(Filled(c.width, 1, c.s), 0, 0);
        Surface target = Filled(c.width, 1, c.d);
        ASSERT_EQ(rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, c.alpha, 16), 0);
        for (int x = 0; x < c.width; ++x) {
            EXPECT_EQ(target.At(x, 0), c.expected[static_cast<std::size_t>(x)])
                << "alpha " << c.alpha << " width " << c.width << " x " << x;
        }
    }
}

TEST(Blend, ColourKeySkipsMatchingHalvesOnly) {
    Surface pic = Filled(3, 1, Pixel(31, 63, 31));
    pic.At(1, 0) = 0x0000;
    Rig rig(pic, 0, 0);
    rig.sprite.SetColorKey(0, 0, true);
    Surface target = Filled(3, 1, Pixel(1, 1, 1));
    rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, 256, 16);
    EXPECT_EQ(target.At(0, 0), Pixel(31, 63, 31));
    EXPECT_EQ(target.At(1, 0), Pixel(1, 1, 1));
    EXPECT_EQ(target.At(2, 0), Pixel(31, 63, 31));
}

TEST(Blend, ClipsToTheTargetAndToTheTargetSize) {
    // A picture hanging over every edge of a small target; nothing is written outside it.
    Rig rig(Filled(6, 6, 0xFFFF), -2, -3);
    Surface target(4, 4);
    EXPECT_EQ(rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, 256, 16), 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, y), y < 3 ? 0xFFFF : 0) << x << "," << y;
    Surface second(4, 4);
    rig.sprite.m_nTargetWidth = 1;
    rig.sprite.m_nTargetHeight = 100;
    rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &second, 256, 16);
    EXPECT_EQ(second.At(0, 0), 0xFFFF);
    EXPECT_EQ(second.At(1, 0), 0);
    // A work surface smaller than the placed size is read only as far as it goes.
    rig.sprite.m_bHasWorkSurface = 1;
    rig.sprite.Place(0, 0, 40, 40);
    Surface third(8, 8);
    rig.sprite.m_nTargetWidth = 0;
    rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &third, 256, 16);
    EXPECT_EQ(third.At(5, 5), 0xFFFF);
    EXPECT_EQ(third.At(6, 6), 0);
}

TEST(Blend, ExtremePositionsDrawNothing) {
    for (const int x : {INT_MIN, INT_MAX - 1}) {
        Rig rig(Filled(4, 4, 0xFFFF), x, x);
        Surface target(4, 4);
        EXPECT_EQ(rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, 256, 16), 0);
        rig.sprite.m_aAlpha = {255};
        EXPECT_EQ(rig.sprite.BlendMasked(rig.sprite.m_pDDSurface.get(), &target, 16), 0);
        rig.sprite.DrawRotated(&target, 45.0F);
        EXPECT_EQ(target.At(0, 0), 0);
    }
}

TEST(Blend, LostSurfaceOrOtherDepth) {
    Rig rig(Filled(2, 2, 1), 0, 0);
    Surface target(2, 2);
    target.MarkLostForTesting();
    EXPECT_EQ(rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, 128, 16), -1);
    target.Restore();
    EXPECT_EQ(rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, 256, 32), 0);
    EXPECT_EQ(target.At(0, 0), 0);
}

TEST(BuildAlphaFromMask, BlueChannelTimes8Point23) {
    Rig rig(Filled(2, 2, 0), 0, 0);
    rig.sprite.m_pSurfaceMask = std::make_unique<Surface>(5, 1);
    const std::uint16_t blues[] = {31, 1, 16, 0, Pixel(31, 63, 0)};
    for (int x = 0; x < 5; ++x) rig.sprite.m_pSurfaceMask->At(x, 0) = blues[x];
    rig.sprite.BuildAlphaFromMask(99, 99);  // bounded by the mask's own size
    EXPECT_EQ(rig.sprite.m_aAlpha, (std::vector<std::uint8_t>{255, 8, 131, 0, 0}));
}

TEST(BlendMasked, ThresholdsAndAlphaIndexOfClippedPixels) {
    Surface pic(4, 1);
    for (int x = 0; x < 4; ++x) pic.At(x, 0) = Pixel(31, 0, 0);
    Rig rig(pic, 0, 0);
    rig.sprite.m_aAlpha = {8, 250, 131};  // the fourth pixel has no value: 255
    rig.sprite.SetColorKey(Pixel(31, 0, 0), 0, false);
    Surface target = Filled(4, 1, Pixel(0, 0, 31));
    rig.sprite.BlendMasked(rig.sprite.m_pDDSurface.get(), &target, 16);
    EXPECT_EQ(target.At(0, 0), Pixel(0, 0, 31));  // 10 or less: unchanged
    EXPECT_EQ(target.At(1, 0), Pixel(31, 0, 0));  // 245 or more: copied, key or not
    EXPECT_EQ(target.At(2, 0), Pixel(0, 0, 31));  // between: the key pixel is skipped
    EXPECT_EQ(target.At(3, 0), Pixel(31, 0, 0));

    rig.sprite.SetColorKey(1, 0, false);
    Surface t2 = Filled(4, 1, 0);
    rig.sprite.BlendMasked(rig.sprite.m_pDDSurface.get(), &t2, 16);
    EXPECT_EQ(t2.At(2, 0), Pixel(15, 0, 0));  // 0 + 131 x 31 / 256

    // At x = -3 the first three columns are off the target but still use their alpha values.
    rig.sprite.MoveTo(-3, 0);
    Surface t3 = Filled(4, 1, 0);
    rig.sprite.BlendMasked(rig.sprite.m_pDDSurface.get(), &t3, 16);
    EXPECT_EQ(t3.At(0, 0), Pixel(31, 0, 0));  // the fourth pixel, alpha 255
    EXPECT_EQ(t3.At(1, 0), 0);
}

TEST(DrawAlpha, StretchesIntoTheWorkSurfaceOrBlendsTheImage) {
    Rig rig(Filled(2, 2, Pixel(31, 63, 31)), 1, 1);
    Surface target(6, 6);
    EXPECT_EQ(rig.sprite.DrawAlpha(&target, 256), 0);
    EXPECT_EQ(target.At(1, 1), 0);  // no work surface: nothing
    rig.sprite.CreateWorkSurface(4, 4);
    rig.sprite.Place(1, 1, 4, 4);
    rig.sprite.DrawAlpha(&target, 256);
    EXPECT_EQ(target.At(4, 4), Pixel(31, 63, 31));
    EXPECT_EQ(target.At(5, 5), 0);
}

TEST(DrawRotated, AlmostZeroDegreesDrawsUnturnedThroughTheCrossPlot) {
    for (const bool stretched : {false, true}) {
        // The picture at its placed size, or a smaller one stretched to it first.
        Rig rig(stretched ? Filled(2, 2, 7) : Filled(4, 3, 7), 2, 2);
        rig.sprite.Place(2, 2, 4, 3);
        Surface target(10, 10);
        rig.sprite.DrawRotated(&target, 0.9F);
        // Centres (2..4, 2..3): the last row and column are not plotted; each centre adds its four
        // neighbours.
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 3;
                const bool arm = (x >= 1 && x <= 5 && y >= 2 && y <= 3) || (x >= 2 && x <= 4 && y >= 1 && y <= 4);
                EXPECT_EQ(target.At(x, y), (centre || arm) ? 7 : 0) << x << "," << y << " stretched " << stretched;
            }
        }
    }
}

TEST(DrawRotated, QuarterTurnIsClockwiseAndKeysOutTheLowKey) {
    Surface pic(3, 3);
    pic.At(0, 0) = 5;  // everything else is the key 0
    Rig rig(pic, 3, 3);
    rig.sprite.m_bUseColorKey = 0;  // the rotation keys on the low value regardless
    Surface target(12, 12);
    rig.sprite.DrawRotated(&target, 90.0F);
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (target.At(x, y) != 0) lit.emplace_back(x, y);
    // The top-left pixel goes to the top-right: a cross around (5, 3).
    EXPECT_EQ(lit, (std::vector<std::pair<int, int>>{{5, 2}, {4, 3}, {5, 3}, {6, 3}, {5, 4}}));
}

TEST(DrawRotated, KeepsInsideTheTargetSize) {
    Rig rig(Filled(8, 8, 9), -3, -3);
    Surface target(6, 6);
    rig.sprite.m_nTargetWidth = 5;
    rig.sprite.m_nTargetHeight = 50;  // beyond the surface: the surface bounds
    rig.sprite.DrawRotated(&target, 45.0F);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(target.At(5, y), 0);
    EXPECT_EQ(target.At(2, 2), 9);
}

TEST(DrawScrolled, ShiftsWithWrapAroundInEachDirection) {
    struct Case {
        int w, h, direction, amount;
        std::vector<std::uint16_t> expected;
    };
    const Case cases[] = {
        {4, 1, 0, 1, {4, 1, 2, 3}},
        {4, 1, 1, 1, {2, 3, 4, 1}},
        {1, 4, 2, 1, {4, 1, 2, 3}},
        {1, 4, 3, 1, {2, 3, 4, 1}},
        {4, 1, 0, 4, {1, 2, 3, 4}},   // a full width leaves the picture as it was
        {4, 1, 0, 5, {4, 1, 2, 3}},   // beyond the width: wraps around
        {4, 1, 0, -1, {2, 3, 4, 1}},  // a negative amount goes the other way
        {4, 1, 7, 1, {1, 2, 3, 4}},   // unknown direction
        {4, 1, 0, 0, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Surface pic(c.w, c.h);
        for (int i = 0; i < c.w * c.h; ++i) pic.Data()[i] = static_cast<std::uint16_t>(i + 1);
        Rig rig(pic, 0, 0);
        rig.sprite.DrawScrolled(c.direction, c.amount);
        const Surface& img = *rig.sprite.m_pDDSurface;
        const std::vector<std::uint16_t> got(img.Data(), img.Data() + c.w * c.h);
        EXPECT_EQ(got, c.expected) << "direction " << c.direction << " amount " << c.amount;
    }
}

}  // namespace

namespace {

// The formulas channel by channel, as the blends document them.
int Channel(int v, int shift, int bits) { return (v >> shift) & ((1 << bits) - 1); }
std::uint16_t Compose(int r, int g, int b) { return static_cast<std::uint16_t>((r << 11) | (g << 5) | b); }
std::uint16_t SingleFormula(int s, int d, int a) {
    const auto f = [&](int shift, int bits) {
        const int sc = Channel(s, shift, bits), dc = Channel(d, shift, bits);
        return dc + static_cast<int>(std::floor(a * (sc - dc) / 256.0));
    };
    return Compose(f(11, 5), f(5, 6), f(0, 5));
}
std::uint16_t PairFormula(int s, int d, int a) {
    const auto f = [&](int shift, int bits) {
        const int sc = Channel(s, shift, bits), dc = Channel(d, shift, bits);
        return static_cast<int>(std::floor((sc - dc + 64) * a / 256.0)) + dc - a / 4;
    };
    return Compose(f(11, 5), f(5, 6), f(0, 5));
}

TEST(Blend, WideRowsMatchTheFormulasPixelForPixel) {
    // Widths past the eight-pixel blocks, odd and even, every alpha class, a key in the picture.
    std::uint32_t seed = 7;
    const auto next = [&] {
        seed = seed * 1103515245U + 12345U;
        return static_cast<std::uint16_t>(seed >> 16);
    };
    for (const int width : {37, 64}) {
        for (const int alpha : {1, 102, 128, 255}) {
            Surface pic(width, 2), target(width, 2);
            for (int i = 0; i < width * 2; ++i) {
                pic.Data()[i] = i % 9 == 0 ? 0x1234 : next();
                target.Data()[i] = next();
            }
            const Surface before = target;
            Rig rig(pic, 0, 0);
            rig.sprite.SetColorKey(0x1234, 0, true);
            rig.sprite.Blend(rig.sprite.m_pDDSurface.get(), &target, alpha, 16);
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < width; ++x) {
                    const int s = pic.At(x, y), d = before.At(x, y);
                    const std::uint16_t expected =
                        s == 0x1234 ? d : (width % 2 == 1 && x == 0 ? SingleFormula(s, d, alpha) : PairFormula(s, d, alpha));
                    ASSERT_EQ(target.At(x, y), expected) << "width " << width << " alpha " << alpha << " x " << x;
                }
            }
        }
    }
}

TEST(BlendMasked, WideRowsMatchTheThresholdsAndTheFormula) {
    const int width = 45;
    Surface pic(width, 3), target(width, 3);
    std::uint32_t seed = 99;
    const auto next = [&] {
        seed = seed * 1103515245U + 12345U;
        return static_cast<std::uint16_t>(seed >> 16);
    };
    for (int i = 0; i < width * 3; ++i) {
        pic.Data()[i] = i % 7 == 0 ? 0x0BAD : next();
        target.Data()[i] = next();
    }
    const Surface before = target;
    Rig rig(pic, -5, 0);  // five columns off the target, their alpha values still used
    rig.sprite.SetColorKey(0x0BAD, 0, false);
    for (int i = 0; i < width * 3 - 20; ++i) rig.sprite.m_aAlpha.push_back(static_cast<std::uint8_t>(next()));
    rig.sprite.BlendMasked(rig.sprite.m_pDDSurface.get(), &target, 16);
    for (int y = 0; y < 3; ++y) {
        for (int tx = 0; tx < width; ++tx) {
            const int x = tx + 5;
            const std::size_t k = static_cast<std::size_t>(y * width + x);
            const int d = before.At(tx, y);
            std::uint16_t expected = static_cast<std::uint16_t>(d);
            if (x < width) {
                const int s = pic.At(x, y);
                const int a = k < rig.sprite.m_aAlpha.size() ? rig.sprite.m_aAlpha[k] : 255;
                if (a >= 245) {
                    expected = static_cast<std::uint16_t>(s);
                } else if (a > 10 && s != 0x0BAD) {
                    expected = SingleFormula(s, d, a);
                }
            }
            ASSERT_EQ(target.At(tx, y), expected) << tx << "," << y;
        }
    }
}

}  // namespace
