// Bitmap-font text: the byte-to-cell map, the glyph parts of the sheet, scrolling and the glyph line,
// and CScrollText over a generated sheet.
#include "frontend/display/bitmap_font.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "frontend/display/scroll_text.h"
#include "platform/video/image.h"
#include "tests/support/temp_dir.h"

namespace {

using nivora::display::DrawGlyphLine;
using nivora::display::GlyphGrid;
using nivora::display::GlyphIndex;
using nivora::display::GlyphSourceRect;
using nivora::display::NextScrollPosition;
using nivora::display::ScrollExtent;
using nivora::video::Rect;
using nivora::video::Rgb565;
using nivora::video::Surface;

TEST(GlyphMap, TheExampleTextFindsItsCells) {
    struct Case {
        char byte;
        int index, row, column;
    };
    const GlyphGrid grid{16, 20, 10};
    for (const Case c : {Case{'H', 7, 0, 7}, Case{'i', 41, 4, 1}, Case{'7', 73, 7, 3}, Case{'A', 0, 0, 0},
                         Case{'Z', 25, 2, 5}, Case{'a', 33, 3, 3}, Case{'z', 58, 5, 8}, Case{'0', 66, 6, 6},
                         Case{'9', 75, 7, 5}, Case{'\'', 26, 2, 6}, Case{')', 31, 3, 1}}) {
        const auto byte = static_cast<std::uint8_t>(c.byte);
        EXPECT_EQ(GlyphIndex(byte), c.index) << c.byte;
        // One pixel narrower and shorter than the cell.
        EXPECT_EQ(GlyphSourceRect(byte, grid, 1000, 1000),
                  (Rect{c.column * 16, c.row * 20, c.column * 16 + 15, c.row * 20 + 19}))
            << c.byte;
    }
    EXPECT_LT(GlyphIndex(' '), 0);
    EXPECT_FALSE(GlyphSourceRect(' ', grid, 1000, 1000));
}

TEST(GlyphMap, PunctuationAndDigitsShareTheCellsOfTheirStandIns) {
    for (const auto& [shown, stand_in] : {std::pair{'\'', '['}, std::pair{',', '\\'}, std::pair{'.', ']'},
                                          std::pair{':', '^'}, std::pair{'(', '_'}, std::pair{')', '`'}}) {
        EXPECT_EQ(GlyphIndex(static_cast<std::uint8_t>(shown)), GlyphIndex(static_cast<std::uint8_t>(stand_in)));
    }
    for (int d = '0'; d <= '9'; ++d) {
        EXPECT_EQ(GlyphIndex(static_cast<std::uint8_t>(d)), GlyphIndex(static_cast<std::uint8_t>(d + 0x53)));
    }
    EXPECT_EQ(GlyphIndex('0'), GlyphIndex(0x83));
}

TEST(GlyphMap, EveryByteStaysOnTheSheetOrDrawsNothing) {
    // A 10 x 8 sheet of 16 x 20 cells holds indexes 0 to 79: bytes beyond (0x80 and up among them)
    // have no part of the sheet, and no answer ever reaches outside it.
    const GlyphGrid grid{16, 20, 10};
    const int sheet_w = 160;
    const int sheet_h = 160;
    int drawn = 0;
    for (int b = 0; b < 256; ++b) {
        const auto part = GlyphSourceRect(static_cast<std::uint8_t>(b), grid, sheet_w, sheet_h);
        const int index = GlyphIndex(static_cast<std::uint8_t>(b));
        EXPECT_EQ(part.has_value(), index >= 0 && index < 80) << b;
        if (!part) continue;
        ++drawn;
        EXPECT_GE(part->left, 0);
        EXPECT_GE(part->top, 0);
        EXPECT_LE(part->right, sheet_w);
        EXPECT_LE(part->bottom, sheet_h);
    }
    EXPECT_GT(drawn, 60);
    // Grids without cells, and cells too big for any sheet, draw nothing rather than divide by zero
    // or overflow.
    for (const GlyphGrid bad : {GlyphGrid{16, 20, 0}, GlyphGrid{16, 20, -3}, GlyphGrid{0, 20, 10}, GlyphGrid{1, 20, 10},
                                GlyphGrid{16, 1, 10}, GlyphGrid{-16, 20, 10}}) {
        for (int b = 0; b < 256; ++b) {
            EXPECT_FALSE(GlyphSourceRect(static_cast<std::uint8_t>(b), bad, 1 << 30, 1 << 30)) << b;
        }
    }
    const GlyphGrid huge{1 << 30, 1 << 30, 1};
    EXPECT_EQ(GlyphSourceRect('A', huge, 1 << 30, 1 << 30), (Rect{0, 0, (1 << 30) - 1, (1 << 30) - 1}));
    EXPECT_FALSE(GlyphSourceRect('z', huge, 1 << 30, 1 << 30)) << "row 58 of 2^30 pixels is off any sheet";
}

TEST(Scrolling, PositionWrapsBackToTheRightEdge) {
    // 200 wide, five 16-pixel glyphs: extent 280, so the text has left once it is below -80.
    const int extent = ScrollExtent(200, 5, 16);
    EXPECT_EQ(extent, 280);
    struct Case {
        int position, step, expect;
    };
    for (const Case c : {Case{200, 1, 199}, Case{-79, 1, -80}, Case{-80, 1, 200}, Case{-75, 10, 200},
                         Case{0, 0, 0}, Case{10, -5, 15}, Case{-2147483647, 1000, 200}}) {
        EXPECT_EQ(NextScrollPosition(c.position, c.step, 200, extent), c.expect) << c.position << " - " << c.step;
    }
    // No text: the extent is the width, and the position still wraps.
    EXPECT_EQ(NextScrollPosition(0, 1, 200, ScrollExtent(200, 0, 16)), 200);
    EXPECT_EQ(ScrollExtent(200, std::size_t{1} << 40, 1 << 20), 2147483647) << "saturates";
}

// A sheet of 10 x 8 cells of 8 x 8 pixels; cell n is filled with CellColour(n), its last column and
// row are grid lines (white), and its top-left pixel is black (a hole in the glyph).
constexpr int kCell = 8;
std::uint16_t CellColour(int index) { return Rgb565::FromRgb(8 * (index % 30 + 1), 4 * (index / 2 + 1), 8 * 3).value; }

Surface MakeSheet() {
    Surface sheet(10 * kCell, 8 * kCell);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            const int index = (y / kCell) * 10 + x / kCell;
            std::uint16_t v = CellColour(index);
            if (x % kCell == kCell - 1 || y % kCell == kCell - 1) v = 0xFFFF;
            if (x % kCell == 0 && y % kCell == 0) v = 0;
            sheet.At(x, y) = v;
        }
    }
    return sheet;
}

TEST(GlyphLine, EachCharacterFillsItsCellWithItsGlyphAndTheBlankShowsTheBackground) {
    const Surface sheet = MakeSheet();
    const GlyphGrid grid{kCell, kCell, 10};
    Surface target(40, 14);  // five cells; glyphs of 7 x 7 stretched to 8 x 14
    DrawGlyphLine(target, &sheet, grid, "Hi 7\xE9", 0, 255);
    const auto cell_pixels = [&](int cell) {
        std::vector<std::uint16_t> v;
        for (int y = 0; y < 14; ++y) {
            for (int x = cell * kCell; x < (cell + 1) * kCell; ++x) v.push_back(target.At(x, y));
        }
        return v;
    };
    for (const auto& [cell, index] : {std::pair{0, 7}, std::pair{1, 41}, std::pair{3, 73}}) {
        int glyph = 0;
        int hole = 0;
        for (const std::uint16_t p : cell_pixels(cell)) {
            glyph += p == CellColour(index);
            hole += p == 255;
            ASSERT_TRUE(p == CellColour(index) || p == 255) << "cell " << cell << " shows only its glyph";
        }
        EXPECT_GT(glyph, 90);
        EXPECT_GT(hole, 0) << "black glyph pixels let the background through";
    }
    for (const std::uint16_t p : cell_pixels(2)) EXPECT_EQ(p, 255) << "the blank";
    for (const std::uint16_t p : cell_pixels(4)) EXPECT_EQ(p, 255) << "0xE9 has no cell on this sheet";
}

TEST(GlyphLine, OffsetsMissingSheetsAndEmptyGridsKeepInsideTheSurface) {
    const Surface sheet = MakeSheet();
    struct Case {
        const Surface* sheet;
        GlyphGrid grid;
        int x;
        bool any_glyph;
    };
    for (const Case c : {Case{&sheet, {kCell, kCell, 10}, -13, true}, Case{&sheet, {kCell, kCell, 10}, 37, true},
                         Case{&sheet, {kCell, kCell, 10}, 40, false}, Case{&sheet, {kCell, kCell, 10}, -1000, false},
                         Case{nullptr, {kCell, kCell, 10}, 0, false}, Case{&sheet, {kCell, kCell, 0}, 0, false},
                         Case{&sheet, {0, kCell, 10}, 0, false}, Case{&sheet, {kCell * 20, kCell, 10}, 0, false}}) {
        // The text surface is a view in the middle of a bigger buffer: nothing outside may change.
        Surface buffer(60, 30);
        for (std::uint16_t& p : std::span(buffer.Data(), 60 * 30)) p = 0x1234;
        nivora::video::SurfaceView view(buffer.Row(8) + 10, 40, 14, buffer.Pitch());
        DrawGlyphLine(view, c.sheet, c.grid, "HIHIHIHI", c.x, 255);
        int glyph = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 60; ++x) {
                const bool inside = x >= 10 && x < 50 && y >= 8 && y < 22;
                if (!inside) {
                    ASSERT_EQ(buffer.At(x, y), 0x1234);
                } else {
                    glyph += buffer.At(x, y) != 255;
                }
            }
        }
        EXPECT_EQ(glyph > 0, c.any_glyph) << "x " << c.x << " per row " << c.grid.glyphs_per_row;
    }
}

class ScrollTextTest : public ::testing::Test {
protected:
    std::string SheetFile() {
        const Surface sheet = MakeSheet();
        const auto path = dir_.Write("font.bmp", nivora::video::EncodeBmp(sheet));
        return path.string();
    }
    nivora::testing::TempDir dir_;
    SurfaceMaker maker_;
    Surface back_{320, 240};
};

TEST_F(ScrollTextTest, LoaderOrderTakesTheExtentFromTheSheetThenScrollsAndWraps) {
    CScrollText text;
    ASSERT_EQ(text.Create(&maker_, SheetFile(), &back_, &back_, false), 1);
    ASSERT_FALSE(text.IsLoadFailed());
    ASSERT_TRUE(text.m_pGlyphSheet);
    EXPECT_EQ(text.m_pGlyphSheet->Width(), 10 * kCell);
    text.SetGlyphGrid(kCell, kCell, 10);
    text.SetText("HI 7A");
    EXPECT_EQ(text.m_nScrollExtent, 10 * kCell + 5 * kCell) << "taken before CreateBlank: the sheet's width";
    ASSERT_EQ(text.CreateBlank(24, 14), 1);
    text.SetBackgroundColor(255);
    EXPECT_EQ(text.m_nScrollPos, 24);
    EXPECT_EQ(text.m_pDDSurface->Width(), 24);

    text.DrawText();
    EXPECT_EQ(text.m_pDDSurface->At(4, 7), CellColour(7)) << "H at x 0";
    EXPECT_EQ(text.m_pDDSurface->At(12, 7), CellColour(8)) << "I next";
    EXPECT_EQ(text.m_pDDSurface->At(20, 7), 255) << "the blank";

    text.Scroll(4);
    EXPECT_EQ(text.m_nScrollPos, 20);
    EXPECT_EQ(text.m_pDDSurface->At(23, 7), CellColour(7));
    EXPECT_EQ(text.m_pDDSurface->At(19, 7), 255);
    // Extent 120, width 24: the text starts again at 24 once the position is below -96.
    int steps = 0;
    while (text.m_nScrollPos != 24 && steps < 1000) {
        text.Scroll(4);
        ++steps;
    }
    EXPECT_EQ(steps, (20 + 96) / 4 + 1);
}

TEST_F(ScrollTextTest, MissingSheetGivesAPlaceholderAndNoSurfaceMeansNoDrawing) {
    CScrollText text;
    EXPECT_EQ(text.Create(&maker_, (dir_ / "nofont.png").string(), &back_, &back_, false), 1);
    EXPECT_TRUE(text.IsLoadFailed());
    ASSERT_TRUE(text.m_pGlyphSheet);
    EXPECT_EQ(text.m_pGlyphSheet->Width(), 320);
    EXPECT_EQ(text.m_pGlyphSheet->Height(), 50);
    // Drawing before the text surface exists does nothing, and does not fail.
    text.SetGlyphGrid(16, 20, 10);
    text.SetText("Hi");
    text.Scroll(3);
    text.DrawText();
    EXPECT_FALSE(text.m_pDDSurface);
    // The text shows fragments of the placeholder, inside the text surface.
    ASSERT_EQ(text.CreateBlank(64, 20), 1);
    text.DrawText();
    EXPECT_EQ(text.m_pDDSurface->At(40, 10), 255u);

    // A text surface that cannot be made leaves the sprite without one.
    CScrollText refused;
    refused.Create(&maker_, SheetFile(), &back_, &back_, false);
    maker_.FailCreationsForTesting(1);
    EXPECT_EQ(refused.CreateBlank(64, 20), 0);
    EXPECT_FALSE(refused.m_pDDSurface);
    refused.Scroll(5);
    refused.DrawText();
}

TEST_F(ScrollTextTest, EmptyTextFillsTheBackgroundAndStillWraps) {
    CScrollText text;
    text.Create(&maker_, SheetFile(), &back_, &back_, false);
    text.SetGlyphGrid(kCell, kCell, 10);
    ASSERT_EQ(text.CreateBlank(30, 8), 1);
    text.SetText("");
    EXPECT_EQ(text.m_nScrollExtent, 30);
    text.SetBackgroundColor(0x001F);
    // The extent is the width alone: the position comes back to the right edge once below 0.
    std::vector<int> positions;
    for (int i = 0; i < 5; ++i) {
        text.Scroll(10);
        positions.push_back(text.m_nScrollPos);
    }
    EXPECT_EQ(positions, (std::vector<int>{20, 10, 0, 30, 20}));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 30; ++x) ASSERT_EQ(text.m_pDDSurface->At(x, y), 0x001F);
    }
}

TEST_F(ScrollTextTest, GridWithoutCellsPerRowDrawsOnlyTheBackground) {
    CScrollText text;
    text.Create(&maker_, SheetFile(), &back_, &back_, false);
    text.SetGlyphGrid(kCell, kCell, 0);  // the layout's default
    text.SetText("HELLO");
    ASSERT_EQ(text.CreateBlank(40, 8), 1);
    text.SetBackgroundColor(0x07E0);
    text.DrawText();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(text.m_pDDSurface->At(x, y), 0x07E0);
    }
}

}  // namespace
