// Bitmap-font text: which cell of a glyph sheet each byte draws, and a line of such glyphs drawn
// into a text surface. The sheet is a picture cut into equal cells, counted row by row from the
// top-left: "A" to "Z" in cells 0 to 25, the apostrophe, comma, full stop, colon and the two
// parentheses in 26 to 31, "a" to "z" in 33 to 58, "0" to "9" in 66 to 75.
//
// Everything here keeps inside its surfaces: a byte whose cell does not lie wholly on the sheet
// draws nothing, a grid without cells (a side or the cells per row not above 0) draws no glyph, and
// glyphs are clipped to the text surface.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/video/surface.h"

namespace nivora::display {

struct GlyphGrid {
    int glyph_width = 0;     // pixels of one cell
    int glyph_height = 0;
    int glyphs_per_row = 0;  // cells in one row of the sheet
};

// The sheet's code of BYTE: the punctuation of cells 26 to 31 moves to "[", "\", "]", "^", "_" and
// the grave accent, a lower-case letter to the next code, a digit 0x53 up; any other byte is its
// own code.
constexpr int GlyphCode(std::uint8_t byte) {
    switch (byte) {
    case '\'': return '[';
    case ',': return '\\';
    case '.': return ']';
    case ':': return '^';
    case '(': return '_';
    case ')': return '`';
    default: break;
    }
    if (byte >= 'a' && byte <= 'z') return byte + 1;
    if (byte >= '0' && byte <= '9') return byte + 0x53;
    return byte;
}

// The cell index of BYTE; negative for the bytes that draw nothing (the blank among them).
constexpr int GlyphIndex(std::uint8_t byte) { return GlyphCode(byte) - 'A'; }

// The part of the sheet BYTE's glyph is taken from: the cell less its last column and row,
// right and bottom exclusive. nullopt when the byte has no cell, the grid has none, or the part does
// not lie wholly on a SHEET_WIDTH x SHEET_HEIGHT sheet.
std::optional<video::Rect> GlyphSourceRect(std::uint8_t byte, const GlyphGrid& grid, int sheet_width,
                                           int sheet_height);

// The text's scroll extent: IMAGE_WIDTH plus one cell width per byte (saturating).
int ScrollExtent(int image_width, std::size_t text_length, int glyph_width);

// The scroll position after a step to the left: POSITION - STEP, back to IMAGE_WIDTH (the right
// edge) once it falls below IMAGE_WIDTH - EXTENT. Saturates instead of overflowing.
int NextScrollPosition(int position, int step, int image_width, int extent);

// Fills TARGET with BACKGROUND, then draws TEXT with its first cell at x = X: character i goes
// into (X + i x width, 0) to (X + (i + 1) x width, TARGET's height), its glyph stretched to that
// cell, black glyph pixels left out. Cells that miss TARGET are skipped before any blit. Without a
// SHEET only the background is drawn.
void DrawGlyphLine(video::SurfaceView target, const video::Surface* sheet, const GlyphGrid& grid,
                   std::string_view text, int x, std::uint16_t background);

}  // namespace nivora::display
