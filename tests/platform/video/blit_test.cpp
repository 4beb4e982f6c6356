#include "platform/video/blit.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace nivora::video {
namespace {

using Rows = std::vector<std::vector<std::uint16_t>>;

Surface Make(const Rows& rows) {
    Surface s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.At(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return s;
}

Rows Dump(const Surface& s) {
    Rows rows(static_cast<std::size_t>(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) rows[static_cast<std::size_t>(y)].push_back(s.At(x, y));
    return rows;
}

// A picture whose every pixel is distinct: 100 x row + column + 1.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = static_cast<std::uint16_t>(100 * y + x + 1);
    return s;
}

TEST(FillRect, ClipsToSurfaceAndClipRect) {
    Surface s(4, 3);
    FillRect(s, Rect{-5, -5, 2, 2}, 7);
    EXPECT_EQ(Dump(s), (Rows{{7, 7, 0, 0}, {7, 7, 0, 0}, {0, 0, 0, 0}}));
    s.SetClipRect(Rect{1, 1, 3, 100});
    Fill(s, 9);
    EXPECT_EQ(Dump(s), (Rows{{7, 7, 0, 0}, {7, 9, 9, 0}, {0, 9, 9, 0}}));
    FillRect(s, Rect{3, 0, 1, 3}, 5);  // inverted: nothing
    EXPECT_EQ(s.At(3, 0), 0);
}

TEST(Blit, SameSizeCopyAndKeyRange) {
    const Surface src = Make({{1, 2, 3, 4, 5}});
    struct Case {
        bool use_key;
        ColorKey key;
        std::vector<std::uint16_t> expected;
    };
    const Case cases[] = {
        {false, {}, {1, 2, 3, 4, 5}},
        {true, {2, 4}, {1, 9, 9, 9, 5}},  // inclusive at both ends
        {true, {3, 3}, {1, 2, 9, 4, 5}},  // one-value key
        {true, {0, 0}, {1, 2, 3, 4, 5}},  // key matching nothing
        {true, {4, 2}, {1, 2, 3, 4, 5}},  // high below low: nothing is transparent
        {true, {0, 0xFFFF}, {9, 9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        Surface dst = Make({{9, 9, 9, 9, 9}});
        BlitFx fx;
        fx.use_key = c.use_key;
        fx.key = c.key;
        ASSERT_EQ(Blit(dst, dst.Bounds(), src, src.Bounds(), fx), BlitResult::Ok);
        EXPECT_EQ(Dump(dst)[0], c.expected) << c.key.low << ".." << c.key.high;
    }
}

TEST(Blit, NearestNeighbourStretch) {
    struct Case {
        Rows src;
        int dw, dh;
        Rows expected;
    };
    const Case cases[] = {
        {{{1, 2}, {3, 4}}, 4, 4, {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}}},
        {{{1, 2, 3, 4}}, 2, 1, {{2, 4}}},        // samples at the centres of each half
        {{{1, 2, 3}}, 2, 1, {{1, 3}}},
        {{{1, 2}}, 3, 1, {{1, 2, 2}}},
        {{{1}, {2}, {3}}, 1, 2, {{1}, {3}}},
    };
    for (const Case& c : cases) {
        const Surface src = Make(c.src);
        Surface dst(c.dw, c.dh);
        ASSERT_EQ(Blit(dst, dst.Bounds(), src, src.Bounds()), BlitResult::Ok);
        EXPECT_EQ(Dump(dst), c.expected);
    }
}

TEST(Blit, KeyedStretchKeepsDestinationUnderTransparentPixels) {
    const Surface src = Make({{0, 5}});
    Surface dst = Make({{8, 8, 8, 8}});
    BlitFx fx;
    fx.use_key = true;
    Blit(dst, dst.Bounds(), src, src.Bounds(), fx);
    EXPECT_EQ(Dump(dst), (Rows{{8, 8, 5, 5}}));
}

TEST(Blit, KeyedWideRowsKeepEveryTransparentPixel) {
    // Rows wide enough for the block path and its tail, straight and stretched, over a key range.
    const Surface src = Numbered(37, 3);  // values 1..37, 101..137, 201..237
    const ColorKey key{10, 120};
    for (const int scale : {1, 2}) {
        Surface dst(37 * scale, 3 * scale);
        Fill(dst, 0xAAAA);
        BlitFx fx;
        fx.use_key = true;
        fx.key = key;
        ASSERT_EQ(Blit(dst, dst.Bounds(), src, src.Bounds(), fx), BlitResult::Ok);
        for (int y = 0; y < dst.Height(); ++y) {
            for (int x = 0; x < dst.Width(); ++x) {
                const std::uint16_t v = src.At(x / scale, y / scale);
                ASSERT_EQ(dst.At(x, y), key.Matches(v) ? 0xAAAA : v) << scale << ": " << x << "," << y;
            }
        }
    }
}

TEST(Blit, Mirrors) {
    const Surface src = Make({{1, 2, 3}, {4, 5, 6}});
    struct Case {
        Mirror mirror;
        Rows expected;
    };
    const Case cases[] = {
        {Mirror::None, {{1, 2, 3}, {4, 5, 6}}},
        {Mirror::LeftRight, {{3, 2, 1}, {6, 5, 4}}},
        {Mirror::UpDown, {{4, 5, 6}, {1, 2, 3}}},
        {Mirror::Both, {{6, 5, 4}, {3, 2, 1}}},
    };
    for (const Case& c : cases) {
        Surface dst(3, 2);
        BlitFx fx;
        fx.mirror = c.mirror;
        Blit(dst, dst.Bounds(), src, src.Bounds(), fx);
        EXPECT_EQ(Dump(dst), c.expected) << static_cast<int>(c.mirror);
    }
    // Mirroring happens inside the source rectangle, and combines with a stretch.
    Surface dst(4, 1);
    BlitFx fx;
    fx.mirror = Mirror::LeftRight;
    Blit(dst, dst.Bounds(), src, Rect{1, 1, 3, 2}, fx);
    EXPECT_EQ(Dump(dst), (Rows{{6, 6, 5, 5}}));
}

// Clipping never moves the picture: what is left equals the same part of an unclipped draw.
TEST(Blit, ClippedDrawMatchesUnclippedDraw) {
    const Surface src = Numbered(5, 4);
    struct Case {
        Rect dst_rect;
        Mirror mirror;
    };
    const Case cases[] = {
        {{-2, -1, 3, 3}, Mirror::None},   {{-3, -3, 7, 5}, Mirror::None},  {{4, 2, 14, 10}, Mirror::LeftRight},
        {{-7, 1, 3, 9}, Mirror::Both},    {{-1, -2, 2, 1}, Mirror::UpDown}, {{5, 5, 7, 7}, Mirror::None},
    };
    for (const Case& c : cases) {
        const int pad = 20;
        Surface big(6 + 2 * pad, 6 + 2 * pad);
        Surface small(6, 6);
        small.SetClipRect(Rect{1, 0, 5, 6});
        BlitFx fx;
        fx.mirror = c.mirror;
        Blit(big, Offset(c.dst_rect, pad, pad), src, src.Bounds(), fx);
        Blit(small, c.dst_rect, src, src.Bounds(), fx);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const std::uint16_t expected = (x >= 1 && x < 5) ? big.At(x + pad, y + pad) : 0;
                ASSERT_EQ(small.At(x, y), expected) << "at " << x << "," << y;
            }
    }
}

TEST(Blit, RejectsSourceOutsideItsSurfaceAndEmptyRects) {
    const Surface src = Numbered(3, 3);
    Surface dst(3, 3);
    const Rect bad_sources[] = {{-1, 0, 2, 2}, {0, 0, 4, 3}, {1, 1, 1, 2}, {2, 0, 1, 3}};
    for (const Rect& r : bad_sources) {
        EXPECT_EQ(Blit(dst, dst.Bounds(), src, r), BlitResult::InvalidRect);
    }
    EXPECT_EQ(Blit(dst, Rect{2, 2, 2, 3}, src, src.Bounds()), BlitResult::InvalidRect);
    Surface none;
    EXPECT_EQ(Blit(none, Rect{0, 0, 1, 1}, src, src.Bounds()), BlitResult::InvalidRect);
    EXPECT_EQ(Dump(dst), Dump(Surface(3, 3)));
    // A destination wholly outside is fine and draws nothing.
    EXPECT_EQ(Blit(dst, Rect{10, 10, 13, 13}, src, src.Bounds()), BlitResult::Ok);
}

TEST(Blit, ExtremeCoordinatesNeitherOverflowNorDraw) {
    const Surface src = Numbered(3, 3);
    Surface dst(4, 4);
    EXPECT_EQ(MakeRect(INT_MAX - 1, 0, 10, 10).right, INT_MAX);
    EXPECT_EQ(Blit(dst, MakeRect(INT_MAX - 1, INT_MAX - 1, 3, 3), src, src.Bounds()), BlitResult::Ok);
    EXPECT_EQ(Blit(dst, Rect{INT_MIN, 0, INT_MAX, 3}, src, src.Bounds()), BlitResult::InvalidRect);
    EXPECT_EQ(Blit(dst, MakeRect(INT_MIN, INT_MIN, 5, 5), src, src.Bounds()), BlitResult::Ok);
    FillRect(dst, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 3);
    EXPECT_EQ(dst.At(3, 3), 3);
}

TEST(Blit, OverlappingCopiesWithinOneSurface) {
    struct Case {
        Rect src_rect;
        int x, y;
        Rows expected;
    };
    const Case cases[] = {
        {{0, 0, 3, 1}, 1, 0, {{1, 1, 2, 3}, {101, 102, 103, 104}}},
        {{1, 0, 4, 1}, 0, 0, {{2, 3, 4, 4}, {101, 102, 103, 104}}},
        {{0, 0, 4, 1}, 0, 1, {{1, 2, 3, 4}, {1, 2, 3, 4}}},
        {{0, 1, 4, 2}, 0, 0, {{101, 102, 103, 104}, {101, 102, 103, 104}}},
    };
    for (const Case& c : cases) {
        Surface s = Numbered(4, 2);
        BlitAt(s, c.x, c.y, s, c.src_rect);
        EXPECT_EQ(Dump(s), c.expected);
    }
    // Overlap with a stretch and a key.
    Surface s = Make({{1, 0, 2, 7}});
    BlitFx fx;
    fx.use_key = true;
    Blit(s, Rect{0, 0, 4, 1}, s, Rect{0, 0, 2, 1}, fx);
    EXPECT_EQ(Dump(s), (Rows{{1, 1, 2, 7}}));
}

TEST(Blit, WorksOnSubViewsWithTheirOwnPitch) {
    Surface s = Numbered(6, 4);
    SurfaceView inner(s.Row(1) + 2, 3, 2, s.Pitch());
    Fill(inner, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(s.At(x, y) == 0, y >= 1 && y < 3 && x >= 2 && x < 5) << x << "," << y;
}

TEST(TurnQuarter, TurnsBothWays) {
    // a b c / d e f
    const Surface src = Make({{1, 2, 3}, {4, 5, 6}});
    Surface dst(2, 3);
    ASSERT_EQ(TurnQuarter(dst, src, QuarterTurn::Clockwise), BlitResult::Ok);
    EXPECT_EQ(Dump(dst), (Rows{{4, 1}, {5, 2}, {6, 3}}));
    ASSERT_EQ(TurnQuarter(dst, src, QuarterTurn::CounterClockwise), BlitResult::Ok);
    EXPECT_EQ(Dump(dst), (Rows{{3, 6}, {2, 5}, {1, 4}}));
}

TEST(TurnQuarter, LargeFrameRoundTripsAndRejectsWrongSizes) {
    const Surface src = Numbered(70, 37);
    Surface turned(37, 70);
    Surface back(70, 37);
    TurnQuarter(turned, src, QuarterTurn::Clockwise);
    TurnQuarter(back, turned, QuarterTurn::CounterClockwise);
    EXPECT_EQ(Dump(back), Dump(src));
    Surface wrong(70, 37);
    EXPECT_EQ(TurnQuarter(wrong, src, QuarterTurn::Clockwise), BlitResult::InvalidRect);
    Surface square = Numbered(4, 4);
    EXPECT_EQ(TurnQuarter(square, square, QuarterTurn::Clockwise), BlitResult::InvalidRect);
}

TEST(Rgb565, ConversionsKeepTheTopBitsOfEachChannel) {
    for (int v = 0; v < 256; ++v) {
        const auto c = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Rgb565::FromRgb(c, 0, 0).Red5(), v >> 3);
        EXPECT_EQ(Rgb565::FromRgb(0, c, 0).Green6(), v >> 2);
        EXPECT_EQ(Rgb565::FromRgb(0, 0, c).Blue5(), v >> 3);
    }
    EXPECT_EQ(Rgb565::FromColorRef(0x0000FF).value, 0xF800);
    EXPECT_EQ(Rgb565::FromColorRef(0xFFFFFF).value, 0xFFFF);
}

}  // namespace
}  // namespace nivora::video
