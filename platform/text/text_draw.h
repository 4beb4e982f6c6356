// platform/text drawing: text written on RGB565 surfaces with a Font.
//
// Stands in for TextOut, DrawText and GetTextExtentPoint32 on a surface's device context.
//   - Text is Windows-1252 bytes and ends at the first zero byte, as the Windows calls see it.
//   - Colours are Windows COLORREF values (0x00BBGGRR). Glyph coverage is blended onto the pixels;
//     a fully covered pixel gets exactly the colour's RGB565 value, an uncovered one is left alone.
//   - The background is transparent unless a background colour is given; an opaque background
//     fills each line's cell (its width by the font's cell height), turned with the text.
//   - The font's escapement turns the text counter-clockwise about the top-left of its first cell.
//   - Targets are surface views (a Surface converts to one): everything is clipped to the view's
//     bounds and its clip rectangle (and to a given clip rectangle); nothing is read or written
//     outside them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/font.h"
#include "platform/video/surface.h"

namespace nivora::text {

struct TextPaint {
    std::uint32_t color = 0;                  // COLORREF
    std::optional<std::uint32_t> background = std::nullopt;  // COLORREF; empty = transparent
};

// Layout flags of DrawTextInRect, with the Windows values (callers pass stored numbers through).
namespace format {
inline constexpr unsigned kLeft = 0x0000;
inline constexpr unsigned kCenter = 0x0001;
inline constexpr unsigned kRight = 0x0002;
inline constexpr unsigned kVCenter = 0x0004;     // with kSingleLine only
inline constexpr unsigned kBottom = 0x0008;      // with kSingleLine only
inline constexpr unsigned kWordBreak = 0x0010;   // breaks lines at blanks to fit the width
inline constexpr unsigned kSingleLine = 0x0020;  // CR and LF do not break the line
inline constexpr unsigned kExpandTabs = 0x0040;  // tabs to every eighth average character width
inline constexpr unsigned kNoClip = 0x0100;      // draw outside the rectangle too
inline constexpr unsigned kCalcRect = 0x0400;    // measure only: set the rectangle, draw nothing
inline constexpr unsigned kNoPrefix = 0x0800;    // accepted; "&" is always drawn as it is
}  // namespace format

struct TextExtent {
    int width = 0;   // pixels along the text
    int height = 0;  // the font's cell height
};

// Width of TEXT's single line and the cell height (GetTextExtentPoint32). A null font gives 0 x 0.
TextExtent MeasureText(const Font& font, std::string_view text);

// Writes one line of TEXT with the top-left of its cell at (X, Y) (TextOut). CLIP, when given,
// further limits the pixels written. Returns the text's extent.
TextExtent DrawTextAt(const video::SurfaceView& target, const Font& font, int x, int y, std::string_view text,
                      const TextPaint& paint, const video::Rect* clip = nullptr);

// Lays TEXT out in RECT by FORMAT (DrawText) and draws it, clipped to RECT unless kNoClip.
// Lines break at CR LF, LF or a lone CR unless kSingleLine, and at blanks with kWordBreak; each
// line is aligned left, centred or right; kVCenter and kBottom place a single line. With
// kCalcRect nothing is drawn and RECT's right and bottom become those of the laid-out text.
// Returns the height of the text (from RECT's top to the bottom of the last line when a single
// line is placed vertically); 0 for a null font.
int DrawTextInRect(const video::SurfaceView& target, const Font& font, std::string_view text, video::Rect& rect,
                   unsigned flags, const TextPaint& paint);

}  // namespace nivora::text
