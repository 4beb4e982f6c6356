// platform/video blitter: fills, copies, nearest-neighbour stretches, colour keys, mirrors and
// quarter turns on RGB565 views.
//
// Stands in for DirectDraw's Blt, BltFast and colour fill on system-memory surfaces.
//
// Clipping, the same for every operation here:
//   - a destination rectangle may reach outside the destination; every write keeps to the
//     destination view's clip rectangle (the surface's bounds narrowed by its clip rectangle), and
//     clipping never moves or rescales the picture: the pixels that stay are those the unclipped
//     operation would have written there;
//   - a source rectangle must lie inside its source: one that does not, or an empty rectangle on
//     either side, draws nothing and answers BlitResult::InvalidRect (DirectDraw's answer too);
//   - source and destination may be the same surface and may overlap: the result is that of a copy
//     through a temporary (memmove semantics).
// Nothing ever reads or writes outside a view's width x height.
#pragma once

#include <cstdint>

#include "platform/video/surface.h"

namespace nivora::video {

// A source colour key over a range: a source pixel is transparent when low <= value <= high.
struct ColorKey {
    std::uint16_t low = 0;
    std::uint16_t high = 0;
    constexpr bool Matches(std::uint16_t value) const { return low <= value && value <= high; }
    friend constexpr bool operator==(ColorKey, ColorKey) = default;
};

// Mirroring of the source inside its rectangle: LeftRight swaps columns, UpDown swaps rows, Both
// is a half turn.
enum class Mirror : std::uint8_t { None = 0, LeftRight = 1, UpDown = 2, Both = 3 };

constexpr Mirror operator|(Mirror a, Mirror b) {
    return static_cast<Mirror>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasLeftRight(Mirror m) { return (static_cast<std::uint8_t>(m) & 1U) != 0; }
constexpr bool HasUpDown(Mirror m) { return (static_cast<std::uint8_t>(m) & 2U) != 0; }

struct BlitFx {
    bool use_key = false;
    ColorKey key{};
    Mirror mirror = Mirror::None;
};

enum class BlitResult { Ok, InvalidRect };

// Fills RECT of DST with VALUE; the rectangle is clipped as above (an empty result draws nothing).
void FillRect(SurfaceView dst, const Rect& rect, std::uint16_t value);
// Fills the whole clip rectangle of DST.
void Fill(SurfaceView dst, std::uint16_t value);

// Copies SRC_RECT of SRC onto DST_RECT of DST, stretched by nearest neighbour when the sizes
// differ. Destination pixel column i (0 to width-1 of DST_RECT) samples source column
// src_rect.left + ((2i + 1) x source width) / (2 x destination width), rows alike, so a same-size
// copy is exact and a 2x enlargement doubles every pixel. Mirroring picks the sample from the far
// side of SRC_RECT; a key leaves the destination pixel as it was where the sample matches.
BlitResult Blit(SurfaceView dst, const Rect& dst_rect, ConstSurfaceView src, const Rect& src_rect,
                const BlitFx& fx = {});

// Unscaled copy of SRC_RECT with its top-left corner at (X, Y) of DST.
BlitResult BlitAt(SurfaceView dst, int x, int y, ConstSurfaceView src, const Rect& src_rect, const BlitFx& fx = {});

enum class QuarterTurn {
    Clockwise,         // source (x, y) goes to (h - 1 - y, x)
    CounterClockwise,  // source (x, y) goes to (y, w - 1 - x)
};

// Turns the whole of SRC (w x h) by a quarter into DST, which must be h x w (else InvalidRect and
// nothing drawn). Writes keep to DST's clip rectangle. SRC and DST must not share pixels (else
// InvalidRect).
BlitResult TurnQuarter(SurfaceView dst, ConstSurfaceView src, QuarterTurn turn);

}  // namespace nivora::video
