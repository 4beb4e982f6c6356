// Glyph coverage (0..255 per pixel) blended onto RGB565 surfaces, turned about a point.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/video/surface.h"

namespace nivora::text::detail {

struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;  // row after row, WIDTH a row

    std::uint8_t At(int x, int y) const {
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// One pixel: DST moved towards the 8-bit colour R, G, B by ALPHA / 255, in 8-bit channels.
std::uint16_t BlendPixel(std::uint16_t dst, std::uint8_t r, std::uint8_t g, std::uint8_t b, unsigned alpha);

struct Placement {
    int x = 0;            // where the coverage's top-left lands
    int y = 0;
    int escapement = 0;   // tenths of a degree, counter-clockwise about (x, y)
    int box_width = 0;    // the cell box an opaque background fills, in the coverage's frame
    int box_height = 0;
};

// Blends COVERAGE in COLOR (COLORREF) onto TARGET within CLIP and the view's own clip, after
// filling the turned cell box with BACKGROUND when given. Turned coverage is sampled bilinearly;
// quarter turns map pixel to pixel exactly.
void BlendCoverage(const video::SurfaceView& target, const video::Rect& clip, const Coverage& coverage,
                   const Placement& place, std::uint32_t color, std::optional<std::uint32_t> background);

}  // namespace nivora::text::detail
