/*
 * Draws one line of text from a glyph sheet and works out the positions that scroll it to the
 * left. NextScrollPosition, fed with the extent from ScrollExtent, yields an x that DrawGlyphLine
 * can start at, and DrawGlyphLine asks GlyphSourceRect which part of the sheet a character needs.
 * No state is kept between calls, and positions are computed in 64 bits before they are narrowed
 * to int.
 */
#include "frontend/display/bitmap_font.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/video/blit.h"

namespace nivora::display {
namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();

int Saturate(std::int64_t v) { return static_cast<int>(std::clamp(v, kIntMin, kIntMax)); }

}  // namespace

// With 16 x 16 cells, 10 to a row, "L" has index 11, so column 1, row 1 and the part (16, 16, 31,
// 31). A cell one pixel wide or high leaves an empty part and gives nullopt.
std::optional<video::Rect> GlyphSourceRect(std::uint8_t byte, const GlyphGrid& grid, int sheet_width,
                                           int sheet_height) {
    const int index = GlyphIndex(byte);
    if (index < 0 || grid.glyphs_per_row <= 0 || grid.glyph_width <= 0 || grid.glyph_height <= 0) return std::nullopt;
    const std::int64_t column = index % grid.glyphs_per_row;
    const std::int64_t row = index / grid.glyphs_per_row;
    const std::int64_t left = column * grid.glyph_width;
    const std::int64_t top = row * grid.glyph_height;
    const std::int64_t right = left + grid.glyph_width - 1;
    const std::int64_t bottom = top + grid.glyph_height - 1;
    if (right <= left || bottom <= top || right > sheet_width || bottom > sheet_height) return std::nullopt;
    return video::Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                       static_cast<int>(bottom)};
}

int ScrollExtent(int image_width, std::size_t text_length, int glyph_width) {
    // The cap of 2^30 characters keeps the product with an int width within 64 bits.
    const std::int64_t length = static_cast<std::int64_t>(std::min<std::size_t>(text_length, 1u << 30));
    return Saturate(static_cast<std::int64_t>(image_width) + length * glyph_width);
}

int NextScrollPosition(int position, int step, int image_width, int extent) {
    const std::int64_t next = static_cast<std::int64_t>(position) - step;
    // The limit is minus the text's whole width: image width 100 and extent 180 put it at -80,
    // where the last cell has just gone off the left edge.
    if (next < static_cast<std::int64_t>(image_width) - extent) return image_width;
    return Saturate(next);
}

void DrawGlyphLine(video::SurfaceView target, const video::Surface* sheet, const GlyphGrid& grid,
                   std::string_view text, int x, std::uint16_t background) {
    if (target.Empty()) return;
    video::Fill(target, background);
    if (sheet == nullptr || sheet->Empty() || grid.glyph_width <= 0) return;
    const std::int64_t w = grid.glyph_width;
    // The first character whose cell reaches into the surface.
    std::int64_t first = 0;
    // With x = -35 and cells 16 wide, first is 2, and that cell starts at -3, still partly
    // visible.
    if (x < 0) first = (-static_cast<std::int64_t>(x)) / w;
    const video::BlitFx keyed{.use_key = true, .key = {0, 0}, .mirror = video::Mirror::None};
    for (std::int64_t i = first; i < static_cast<std::int64_t>(text.size()); ++i) {
        const std::int64_t left = x + i * w;
        if (left >= target.width) break;
        if (left + w <= 0) continue;
        const auto source = GlyphSourceRect(static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), grid,
                                            sheet->Width(), sheet->Height());
        if (!source) continue;
        const video::Rect cell{static_cast<int>(left), 0, static_cast<int>(left + w), target.height};
        video::Blit(target, cell, *sheet, *source, keyed);
    }
}

}  // namespace nivora::display
