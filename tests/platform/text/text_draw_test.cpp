// Text on RGB565 surfaces: where it lands, its colour, turned text, clipping, the rectangle layout
// and Windows-1252 bytes.
#include "platform/text/text_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/text/text_test_support.h"

namespace nivora::text {
namespace {

using testing::FillPattern;
using testing::InkBox;
using testing::InkCount;
using video::Rect;
using video::Rgb565;
using video::Surface;

constexpr std::uint32_t kWhite = 0xFFFFFF;

// A negative height is the character height, a positive one the height of the cell. The escapement
// is in tenths of a degree, counterclockwise on screen, so 900 makes the text run upwards.
Font Arial(int height, int escapement = 0) {
    return Font::Create({.height = height, .escapement = escapement, .face = "Arial"});
}

TEST(DrawTextAt, TheCellsTopLeftIsThePoint) {
    for (const auto& [x, y] : {std::pair{20, 30}, std::pair{0, 0}, std::pair{57, 11}}) {
        Surface s(160, 100);
        const Font font = Arial(-20);
        const TextExtent extent = DrawTextAt(s, font, x, y, "HIH", {.color = kWhite});
        const Rect ink = InkBox(s);
        const FontMetrics m = font.Metrics();
        // H has a flat foot on the baseline and a cap height of about 0.72 of the character height.
        EXPECT_NEAR(ink.bottom, y + m.ascent, 1);
        // 0.72 * 20 is about 14 pixels from the top of the H to its foot.
        EXPECT_NEAR(ink.Height(), 14, 2);
        // The ink does not fill the advance width exactly, because a glyph has a little space on
        // both sides. The first H may therefore start up to 3 pixels after x, and the last may end
        // up to 4 pixels before x + width.
        EXPECT_GE(ink.left, x);
        EXPECT_LE(ink.left, x + 3);
        EXPECT_LE(ink.right, x + extent.width);
        EXPECT_GE(ink.right, x + extent.width - 4);
        EXPECT_EQ(extent.height, m.height);
        EXPECT_EQ(extent.width, MeasureText(font, "HIH").width);
    }
}

TEST(DrawTextAt, FullyCoveredPixelsTakeTheColourAndEdgesBlendTowardsIt) {
    // The colours are in COLORREF order, with red in the lowest byte: 0x0000FF is pure red and
    // 0xFF0000 pure blue.
    for (const std::uint32_t colour : {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x336699u, kWhite}) {
        Surface s(120, 60);
        DrawTextAt(s, Arial(-40), 4, 4, "HH", {.color = colour});
        const Rgb565 target = Rgb565::FromColorRef(colour);
        int full = 0;
        for (int y = 0; y < s.Height(); ++y) {
            for (int x = 0; x < s.Width(); ++x) {
                const Rgb565 p{s.At(x, y)};
                // Counts the pixels that have exactly the target colour; the comparison adds 0 or
                // 1.
                full += p == target;
                // Blending from black never goes past the colour in any channel.
                ASSERT_LE(p.Red5(), target.Red5());
                ASSERT_LE(p.Green6(), target.Green6());
                ASSERT_LE(p.Blue5(), target.Blue5());
            }
        }
        EXPECT_GT(full, 200) << std::hex << colour << ": the stems of two 40-pixel H are solid";
    }
}

TEST(DrawTextAt, TransparentLeavesEveryOtherPixelAloneOpaqueFillsTheCell) {
    const Font font = Arial(-18);
    const int x = 10;
    const int y = 12;
    Surface before(140, 50);
    // A pattern and not a plain colour, so that a pixel copied, moved or cleared by mistake
    // differs from what was there.
    FillPattern(before);

    Surface transparent = before;
    const TextExtent e = DrawTextAt(transparent, font, x, y, "Dig Dug", {.color = kWhite});
    int changed = 0;
    for (int py = 0; py < before.Height(); ++py) {
        for (int px = 0; px < before.Width(); ++px) {
            // The cell is half-open: column x + width and row y + height already lie outside it.
            // The opaque part below uses the same cell, since a background does not change the
            // extent.
            const bool in_cell = px >= x && px < x + e.width && py >= y && py < y + e.height;
            if (!in_cell) {
                ASSERT_EQ(transparent.At(px, py), before.At(px, py)) << px << "," << py;
            }
            changed += transparent.At(px, py) != before.At(px, py);
        }
    }
    EXPECT_GT(changed, 50);
    // Filling the cell would change nearly all of its pixels, while glyphs alone stay below half.
    EXPECT_LT(changed, e.width * e.height / 2) << "only the glyphs, not the cell";

    Surface opaque = before;
    const std::uint16_t yellow = Rgb565::FromColorRef(0x00FFFF).value;
    // Red text on yellow, 0x00FFFF in COLORREF order. Both colours have full red and no blue, so a
    // blend of them in any proportion does too, and only green varies. This lets the loop check
    // each cell pixel without knowing the shapes of the glyphs.
    DrawTextAt(opaque, font, x, y, "Dig Dug", {.color = 0x0000FF, .background = 0x00FFFF});
    for (int py = 0; py < before.Height(); ++py) {
        for (int px = 0; px < before.Width(); ++px) {
            const bool in_cell = px >= x && px < x + e.width && py >= y && py < y + e.height;
            if (!in_cell) {
                ASSERT_EQ(opaque.At(px, py), before.At(px, py));
            } else {
                // Background or text blended over the background: red channel full, blue none.
                const Rgb565 p{opaque.At(px, py)};
                ASSERT_EQ(p.Red5(), 31);
                ASSERT_EQ(p.Blue5(), 0);
            }
        }
    }
    // Opposite corners of the cell, where no glyph has ink, must show the plain background. The -1
    // is needed because the far edges are exclusive.
    EXPECT_EQ(opaque.At(x, y), yellow);
    EXPECT_EQ(opaque.At(x + e.width - 1, y + e.height - 1), yellow);
}

// Draws TEXT on a view of the middle of a bigger buffer and checks that not one pixel outside the
// view changed.
void ExpectStaysInside(const Font& font, int x, int y, std::string_view text, int view_w, int view_h) {
    // Width of the border around the view. A stray write of up to 40 pixels lands in memory the
    // test owns and can compare, instead of outside the buffer.
    constexpr int kGuard = 40;
    Surface buffer(view_w + 2 * kGuard, view_h + 2 * kGuard);
    FillPattern(buffer);
    const Surface before = buffer;
    // The view starts 40 rows down and 40 pixels in, and it keeps the pitch of the large buffer so
    // that each row steps over the border. For a view of 64 by 40 the buffer is 144 by 120.
    video::SurfaceView view(buffer.Row(kGuard) + kGuard, view_w, view_h, buffer.Pitch());
    // The background is given too, so that filling the cell has to respect the edges just like the
    // glyphs.
    DrawTextAt(view, font, x, y, text, {.color = kWhite, .background = 0x123456});
    int inside_changed = 0;
    for (int py = 0; py < buffer.Height(); ++py) {
        for (int px = 0; px < buffer.Width(); ++px) {
            const bool inside = px >= kGuard && px < kGuard + view_w && py >= kGuard && py < kGuard + view_h;
            if (!inside) {
                ASSERT_EQ(buffer.At(px, py), before.At(px, py)) << "outside the view at " << px << "," << py;
            } else {
                inside_changed += buffer.At(px, py) != before.At(px, py);
            }
        }
    }
    // Without this check, a placement that draws nothing would pass as well clipped.
    EXPECT_GT(inside_changed, 0) << "part of the text is on the view";
}

TEST(DrawTextAt, ClipsAtEveryEdgeOfTheSurfaceAtAnyAngle) {
    struct Case {
        int x, y, escapement;
    };
    // The points lie on and beyond the different edges, with upright text, quarter and half turns
    // and slanted angles. Each must leave some of the text on the 64 by 40 view, since
    // ExpectStaysInside wants at least one changed pixel there.
    for (const Case c : {Case{-9, -7, 0}, Case{50, 30, 0}, Case{-30, 10, 0}, Case{20, -15, 0}, Case{5, 5, 900},
                         Case{5, 35, 900}, Case{55, 5, -900}, Case{30, -20, -900}, Case{58, 38, 1800},
                         Case{10, 30, 450}, Case{-5, 20, 300}, Case{40, 0, -1350}}) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " at " << c.escapement);
        ExpectStaysInside(Arial(-24, c.escapement), c.x, c.y, "Robotron 2084", 64, 40);
    }
}

TEST(DrawTextAt, FarAwayPlacesAndHugeRectanglesDrawNothingAndNeverOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    Surface s(50, 20);
    for (const int escapement : {0, 900, 450}) {
        const Font font = Arial(-12, escapement);
        // Adding a text width or height to a coordinate this close to the limits of int would
        // overflow, which is undefined behaviour for signed numbers. The values 3 below the
        // maximum cover sums that start in range and leave it.
        for (const auto& [x, y] : {std::pair{kMax, 0}, std::pair{kMin, 0}, std::pair{0, kMax}, std::pair{0, kMin},
                                   std::pair{kMax - 3, kMax - 3}, std::pair{kMin, kMin}}) {
            DrawTextAt(s, font, x, y, "Far", {kWhite, 0xFF});
        }
        // The first rectangle is 2^32 - 1 wide, which does not fit in an int, so layout code
        // cannot simply subtract left from right here.
        for (const Rect r : {Rect{kMin, kMin, kMax, kMax}, Rect{kMax - 1, 0, kMax, 10}, Rect{0, kMin, 40, kMin + 5}}) {
            // DrawTextInRect takes the rectangle by reference and kCalcRect writes to it, so each
            // call starts from a new copy.
            Rect copy = r;
            DrawTextInRect(s, font, "one\ntwo", copy, format::kRight | format::kNoClip, {kWhite});
            copy = r;
            DrawTextInRect(s, font, "one", copy, format::kCenter | format::kVCenter | format::kSingleLine, {kWhite});
            copy = r;
            DrawTextInRect(s, font, "one", copy, format::kBottom | format::kSingleLine | format::kCalcRect, {kWhite});
        }
    }
    // 200,000 line ends followed by a word make 200,001 lines, and the height must be that many
    // cells without running out of stack or of range.
    std::string many(200000, '\n');
    many += "last";
    Rect r{0, 0, 50, 20};
    EXPECT_EQ(DrawTextInRect(s, Arial(-12), many, r, format::kCalcRect, {kWhite}),
              200001 * Arial(-12).Metrics().height);
}

TEST(DrawTextAt, ViewClipRectangleKeepsTheTextIn) {
    Surface s(100, 40);
    s.SetClipRect(Rect{10, 5, 50, 30});
    DrawTextAt(s, Arial(-30), 0, 0, "WWWWWWWW", {.color = kWhite, .background = 0xFF});
    const Rect ink = InkBox(s);
    // The cell is larger than the clip rectangle and its background is painted, so the box of
    // changed pixels is exactly the clip, not merely something inside it.
    EXPECT_EQ(ink, (Rect{10, 5, 50, 30}));
    const Rect clip{0, 0, 20, 20};
    Surface t(100, 40);
    // The same rule for a clip given with the call and not set on the surface.
    DrawTextAt(t, Arial(-30), 0, 0, "WWWWWWWW", {.color = kWhite, .background = 0xFF}, &clip);
    EXPECT_EQ(InkBox(t), clip);
}

// Upright pixels (col, row) of text at (0, 0), turned about the reference point (x0, y0).
struct Turn {
    int escapement;
    // Plain function pointers are enough, because the lambdas in the table capture nothing.
    int (*to_x)(int col, int row, int x0);
    int (*to_y)(int col, int row, int y0);
};

TEST(DrawTextAt, QuarterTurnsAreThePixelsOfUprightTextTurnedAboutThePoint) {
    // Pixels are turned about the corner point between them, hence the -1 where an axis is
    // reversed. At 900 columns run up and rows run right: column 3, row 5 about (150, 150) lands
    // at x = 155, y = 146. Column 0 goes to y = 149, just above the point. -900 and 2700 are the
    // same turn and share their formulas.
    const Turn turns[] = {
        {900, [](int, int row, int x0) { return x0 + row; }, [](int col, int, int y0) { return y0 - 1 - col; }},
        {-900, [](int, int row, int x0) { return x0 - 1 - row; }, [](int col, int, int y0) { return y0 + col; }},
        {2700, [](int, int row, int x0) { return x0 - 1 - row; }, [](int col, int, int y0) { return y0 + col; }},
        {1800, [](int col, int, int x0) { return x0 - 1 - col; }, [](int, int row, int y0) { return y0 - 1 - row; }},
    };
    Surface upright(120, 30);
    const TextExtent e = DrawTextAt(upright, Arial(-18), 0, 0, "Galaga", {.color = 0x40C0FF});
    // If the word were cut at the edge of the upright surface, the comparison would miss its end.
    ASSERT_LE(e.width, 120);
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.escapement);
        Surface turned(300, 300);
        // With the point in the middle of a 300 by 300 surface there are 150 pixels on each side,
        // enough for the 120 by 30 block in any of the four turns. At() is therefore not asked for
        // a place outside the surface.
        const int x0 = 150;
        const int y0 = 150;
        DrawTextAt(turned, Arial(-18, t.escapement), x0, y0, "Galaga", {.color = 0x40C0FF});
        int mismatches = 0;
        for (int row = 0; row < upright.Height(); ++row) {
            for (int col = 0; col < upright.Width(); ++col) {
                mismatches += turned.At(t.to_x(col, row, x0), t.to_y(col, row, y0)) != upright.At(col, row);
            }
        }
        EXPECT_EQ(mismatches, 0);
        // The loop looks only at places that belong to the upright block. Equal totals rule out
        // extra ink elsewhere.
        EXPECT_EQ(InkCount(turned), InkCount(upright)) << "nothing else drawn";
    }
}

TEST(DrawTextAt, ArbitraryAnglesRunAlongTheirDirection) {
    struct Case {
        int escapement;
        // For an angle a this is (cos a, -sin a): 300 is 30 degrees, which gives (0.866, -0.5),
        // that is to the right and up.
        double dx, dy;  // unit direction of the text on screen (y down)
    };
    for (const Case c : {Case{450, 0.7071, -0.7071}, Case{-450, 0.7071, 0.7071}, Case{300, 0.866, -0.5},
                         Case{1350, -0.7071, -0.7071}}) {
        SCOPED_TRACE(c.escapement);
        Surface s(300, 300);
        const Font font = Arial(-16, c.escapement);
        const TextExtent e = DrawTextAt(s, font, 150, 150, "MMMMMMMMMM", {.color = kWhite});
        // Sums of the ink's offsets from the starting point. Divided by n they give the centre of
        // the ink, with each inked pixel counting the same whatever its shade.
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                if (s.At(x, y) == 0) continue;
                sx += x - 150;
                sy += y - 150;
                ++n;
            }
        }
        ASSERT_GT(n, 100);
        // The ink's centre lies half the text's length along the direction (the cell's height
        // moves it a little sideways).
        const double along = (sx / n) * c.dx + (sy / n) * c.dy;
        // The same offset measured at right angles to the text, against (-dy, dx). It may not
        // reach a full cell height, or the line would lie beside its direction.
        const double across = std::abs((sx / n) * -c.dy + (sy / n) * c.dx);
        EXPECT_NEAR(along, e.width / 2.0, 6);
        EXPECT_LT(across, e.height);
    }
}

TEST(DrawTextAt, Windows1252BytesDrawTheirCharacters) {
    const Font font = Arial(-30);
    // Each text gets a surface of its own and the same position, so boxes and ink counts can be
    // compared directly.
    const auto draw = [&](std::string_view text) {
        Surface s(60, 50);
        DrawTextAt(s, font, 5, 5, text, {.color = kWhite});
        return s;
    };
    const Surface e = draw("e");
    const Surface e_acute = draw("\xE9");
    const Surface box = draw("\x81");  // no character: whatever the font draws for a missing glyph
    EXPECT_EQ(MeasureText(font, "\xE9").width, MeasureText(font, "e").width);
    // é is e with an accent above it.
    EXPECT_LT(InkBox(e_acute).top, InkBox(e).top - 3);
    // The accent adds ink above the letter only, so the foot stays where it was.
    EXPECT_EQ(InkBox(e_acute).bottom, InkBox(e).bottom);
    // The amount of ink serves as a fingerprint: a character drawn as the missing-glyph shape
    // would have the same count as box.
    EXPECT_NE(InkCount(e_acute), InkCount(box));
    // Other high bytes are the code page's characters too, not missing glyphs.
    for (const char* text : {"\x80", "\x99", "\xC9", "\xFC", "\xA9"}) {
        const Surface s = draw(text);
        EXPECT_GT(InkCount(s), 0) << int(static_cast<unsigned char>(text[0]));
        EXPECT_NE(InkCount(s), InkCount(box)) << int(static_cast<unsigned char>(text[0]));
    }
    // Text ends at a zero byte.
    EXPECT_EQ(MeasureText(font, std::string_view("AB\0CD", 5)).width, MeasureText(font, "AB").width);
}

TEST(DrawTextAt, ALineCutAtTheEdgeDrawsWholeOnceItMovesIntoView) {
    // Lines are rendered only as far as they can be seen and kept for the next frame; a line kept
    // short must not stay short.
    const Font font = Arial(-16);
    Surface edge(200, 30);
    // Only 10 of the 200 columns are left at x = 190, so the line is cut after about one letter.
    DrawTextAt(edge, font, 190, 0, "Moon Patrol", {kWhite});
    Surface moved(200, 30);
    DrawTextAt(moved, font, 5, 0, "Moon Patrol", {kWhite});
    // The reference below must come from a newly created font that has no kept lines. The variable
    // font still holds the old one, which is why Arial(-16) is called again.
    ClearFontCache();
    Surface fresh(200, 30);
    DrawTextAt(fresh, Arial(-16), 5, 0, "Moon Patrol", {kWhite});
    // The line reaches well past the 10 columns seen at first. Comparing the pixels alone would
    // not show how far the text goes.
    EXPECT_GT(InkBox(moved).right, 80);
    // Compares the pixels as a single run of 200 * 30, which relies on the rows of this surface
    // following one another without padding.
    EXPECT_TRUE(std::equal(moved.Data(), moved.Data() + 200 * 30, fresh.Data()));
}

TEST(DrawTextAt, ALongLineMovedOutToTheLeftShowsTheSamePixels) {
    // A ticker: the part of a long line that is left of the surface is not drawn, and what is in
    // view lands exactly where the whole line would have put it.
    std::string ticker;
    while (ticker.size() < 400) ticker += "Galaga Defender Joust Robotron Tempest Xevious ";
    const Font font = Arial(-16);
    const int whole = MeasureText(font, ticker).width;
    ASSERT_GT(whole, 3000);
    // The reference has room for the whole line, so nothing of it is cut at the right.
    Surface big(whole + 10, 24);
    DrawTextAt(big, font, 0, 2, ticker, {kWhite});
    // The last offset puts the end of the line at column 150 of the 200 wide view, so the end of
    // the text is covered as well as its middle.
    for (const int offset : {100, 1234, 2999, whole - 150}) {
        SCOPED_TRACE(offset);
        Surface view(200, 24);
        DrawTextAt(view, font, -offset, 2, ticker, {kWhite});
        int mismatches = 0;
        for (int y = 0; y < 24; ++y) {
            // The second condition matters for the last offset only: big ends 10 pixels after the
            // text, so the comparison stops at column 160 of the view.
            for (int x = 0; x < 200 && x + offset < big.Width(); ++x) mismatches += view.At(x, y) != big.At(x + offset, y);
        }
        EXPECT_EQ(mismatches, 0);
        // Two blank surfaces would match too, so some ink is required.
        EXPECT_GT(InkCount(view), 100);
    }
}

TEST(DrawTextAt, AliasedFontsWriteOnlyTheExactColour) {
    Surface s(100, 40);
    const Font font = Font::Create({.height = -20, .antialiased = false, .face = "Arial"});
    DrawTextAt(s, font, 2, 2, "Qbert", {.color = 0x336699});
    const std::uint16_t colour = Rgb565::FromColorRef(0x336699).value;
    int ink = 0;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (s.At(x, y) != 0) {
                // Without antialiasing there are no blended edges: a pixel is either untouched or
                // exactly the colour.
                ASSERT_EQ(s.At(x, y), colour);
                ++ink;
            }
        }
    }
    EXPECT_GT(ink, 50);
}

struct AlignCase {
    // Horizontal alignment flags. Each case checks only the edge its flag fixes, since the other
    // one depends on the width of the text. The centre is that of the rectangle, (20 + 220) / 2 =
    // 120.
    unsigned flags;
    int expect_left;     // -1: not checked
    int expect_right;    // -1: not checked
    int expect_centre_x; // -1: not checked
};

TEST(DrawTextInRect, AlignsEachLineInTheRectangle) {
    const Rect rect{20, 10, 220, 70};
    const Font font = Arial(-16);
    for (const AlignCase c : {AlignCase{format::kLeft, 20, -1, -1}, AlignCase{format::kCenter, -1, -1, 120},
                              AlignCase{format::kRight, -1, 220, -1}}) {
        SCOPED_TRACE(c.flags);
        Surface s(240, 80);
        Rect r = rect;
        const int h = DrawTextInRect(s, font, "Asteroids", r, c.flags, {.color = kWhite});
        EXPECT_EQ(h, font.Metrics().height);
        EXPECT_EQ(r, rect) << "drawing leaves the rectangle as it was";
        const Rect ink = InkBox(s);
        if (c.expect_left >= 0) {
            EXPECT_NEAR(ink.left, c.expect_left, 2);
        }
        if (c.expect_right >= 0) {
            EXPECT_NEAR(ink.right, c.expect_right, 2);
        }
        if (c.expect_centre_x >= 0) {
            EXPECT_NEAR((ink.left + ink.right) / 2.0, c.expect_centre_x, 2);
        }
        // Capitals start below the top of their cell, because the cell also has room for accents.
        // About 4 pixels are expected at this size.
        EXPECT_NEAR(ink.top, rect.top + 4, 3) << "top aligned";
    }
}

TEST(DrawTextInRect, VerticalPlacementNeedsSingleLine) {
    const Rect rect{0, 0, 200, 100};
    const Font font = Arial(20);
    struct Case {
        unsigned flags;
        int cell_top;
    };
    // The cell is 20 high in a rectangle of 100, so the centre puts its top at (100 - 20) / 2 = 40
    // and the bottom at 100 - 20 = 80. Without kSingleLine both flags are ignored and the text
    // stays at the top.
    for (const Case c : {Case{format::kVCenter | format::kSingleLine, 40}, Case{format::kBottom | format::kSingleLine, 80},
                         Case{format::kVCenter, 0}, Case{format::kBottom, 0}, Case{format::kSingleLine, 0}}) {
        SCOPED_TRACE(c.flags);
        Surface s(200, 100);
        Rect r = rect;
        const int h = DrawTextInRect(s, font, "HHH", r, c.flags, {.color = kWhite});
        const int cell = font.Metrics().height;
        EXPECT_NEAR(InkBox(s).bottom, c.cell_top + font.Metrics().ascent, 2);
        // The return value runs from the top of the rectangle to the bottom of the text, not just
        // over the text: 40 + 20 = 60 when centred.
        EXPECT_NEAR(h, c.cell_top + cell, 1);
    }
}

TEST(DrawTextInRect, BreaksLinesAtEveryLineEndAndWordsWithWordBreak) {
    const Font font = Arial(-14);
    const int line = font.Metrics().height;
    struct Case {
        const char* text;
        unsigned flags;
        int lines;
    };
    // "\r\n" counts as one line end, while a lone "\n" or "\r" counts as one each, and two pairs
    // in a row leave an empty line that still has height. kSingleLine ignores them. With
    // kWordBreak the words wrap at 80 pixels, but a single long word is not split.
    for (const Case c : {Case{"one", 0, 1}, Case{"one\r\ntwo", 0, 2}, Case{"one\ntwo\rthree", 0, 3},
                         Case{"one\r\n\r\nthree", 0, 3}, Case{"one\r\ntwo", format::kSingleLine, 1},
                         Case{"Ms Pac-Man Galaga Defender", format::kWordBreak, 3},
                         Case{"Ms Pac-Man Galaga Defender", 0, 1},
                         Case{"Supercalifragilistic", format::kWordBreak, 1}}) {
        SCOPED_TRACE(c.text);
        Surface s(200, 100);
        Rect r{0, 0, 80, 100};
        const int h = DrawTextInRect(s, font, c.text, r, c.flags | format::kCalcRect, {.color = kWhite});
        EXPECT_EQ(h, c.lines * line);
        // The rectangle starts at 0, so its new bottom equals the height.
        EXPECT_EQ(r.bottom, c.lines * line);
        EXPECT_EQ(InkCount(s), 0) << "measuring draws nothing";
    }
    // The second line starts one cell height lower.
    Surface s(200, 100);
    Rect r{0, 0, 200, 100};
    // An underscore has ink only at the foot of its line, so the bottom of the ink box belongs to
    // the last line and moves by exactly one cell height.
    DrawTextInRect(s, font, "_\r\n_", r, 0, {.color = kWhite});
    Surface one(200, 100);
    Rect r1{0, 0, 200, 100};
    DrawTextInRect(one, font, "_", r1, 0, {.color = kWhite});
    EXPECT_EQ(InkBox(s).bottom, InkBox(one).bottom + line);
}

TEST(DrawTextInRect, CalcRectGivesTheTextsSize) {
    const Font font = Arial(-16);
    // Much smaller than the text, as measuring must not depend on the surface.
    Surface s(10, 10);
    Rect r{5, 7, 500, 500};
    // The longest line sets the width. Centring does not move the rectangle: left and top stay,
    // and only right and bottom are rewritten.
    DrawTextInRect(s, font, "Tempest\r\nStar Wars arcade", r, format::kCalcRect | format::kCenter, {.color = kWhite});
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.Width(), MeasureText(font, "Star Wars arcade").width);
    EXPECT_EQ(r.Height(), 2 * font.Metrics().height);
    Rect empty{5, 7, 50, 50};
    EXPECT_EQ(DrawTextInRect(s, font, "", empty, format::kCalcRect, {}), 0);
    // With nothing to draw, right and bottom move back to left and top, leaving an empty rectangle
    // in its old place.
    EXPECT_EQ(empty, (Rect{5, 7, 5, 7}));
}

TEST(DrawTextInRect, ClipsToTheRectangleUnlessNoClip) {
    const Font font = Arial(-30);
    const Rect rect{30, 20, 90, 40};
    Surface clipped(200, 100);
    Rect r = rect;
    DrawTextInRect(clipped, font, "Centipede", r, format::kCenter, {.color = kWhite, .background = 0xFF});
    const Rect ink = InkBox(clipped);
    // The cell is larger than the 60 by 20 rectangle in both directions and its background is
    // painted, so the ink fills the rectangle exactly.
    EXPECT_EQ(ink, rect);
    Surface free(200, 100);
    r = rect;
    // No background this time: the box then shows how far the glyphs themselves reach beyond the
    // left and bottom edges.
    DrawTextInRect(free, font, "Centipede", r, format::kCenter | format::kNoClip, {.color = kWhite});
    EXPECT_LT(InkBox(free).left, rect.left);
    EXPECT_GT(InkBox(free).bottom, rect.bottom);
}

TEST(DrawTextInRect, TurnedLinesTurnAboutTheirOwnStart) {
    // A line placed by the rectangle's layout, then turned about its cell's top-left, draws as
    // DrawTextAt does at that point.
    const Font font = Arial(-16, 900);
    Surface a(200, 200);
    Rect r{50, 150, 150, 190};
    // At 900 the line runs upwards from (50, 150), which is the top of the rectangle, and so
    // leaves it at once. Without kNoClip it would be cut away.
    DrawTextInRect(a, font, "Joust", r, format::kNoClip, {.color = kWhite});
    Surface b(200, 200);
    DrawTextAt(b, font, 50, 150, "Joust", {.color = kWhite});
    // Makes sure that the comparison below is not between two blank surfaces.
    EXPECT_GT(InkCount(a), 0);
    EXPECT_TRUE(std::equal(a.Data(), a.Data() + 200 * 200, b.Data()));
}

}  // namespace
}  // namespace nivora::text
