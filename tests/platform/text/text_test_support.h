// Helpers shared by the text tests: ink boxes and pixel comparisons on RGB565 surfaces.
#pragma once

#include <cstdint>

#include "platform/video/surface.h"

namespace nivora::text::testing {

// The smallest rectangle holding every pixel that differs from BACKGROUND (empty when none).
inline video::Rect InkBox(const video::Surface& s, std::uint16_t background = 0) {
    video::Rect box{s.Width(), s.Height(), 0, 0};
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (s.At(x, y) == background) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.Empty() ? video::Rect{} : box;
}

inline int InkCount(const video::Surface& s, std::uint16_t background = 0) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) n += s.At(x, y) != background;
    }
    return n;
}

// Every pixel a different value, so that any stray write shows.
inline void FillPattern(video::Surface& s) {
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) s.At(x, y) = static_cast<std::uint16_t>(x * 7 + y * 131 + 1);
    }
}

}  // namespace nivora::text::testing
