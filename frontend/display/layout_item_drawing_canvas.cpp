/*
 * Carries out layout drawing on the real display by forwarding to the global display object and to
 * the sprites. Its own work is choosing between blended and plain drawing, and copying a stretched
 * part of the back surface into a sprite's picture. Drawing code gets its canvas from
 * LayoutCanvas, which SetLayoutCanvas can redirect.
 */
#include "frontend/display/layout_item_drawing_canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "frontend/display/dx_display.h"

using nivora::video::Rect;
using nivora::video::Surface;

namespace {

// Source coordinate of target coordinate I when SOURCE_SIZE pixels from FIRST are stretched over
// TARGET_SIZE pixels.
std::int64_t Sample(int first, int i, std::int64_t source_size, int target_size) {
    // Samples at the middle of the target pixel. For 100 source pixels from 10 over 50 target
    // pixels, i = 0 gives 10 + 100 / 100 = 11 and i = 49 gives 109. The target size must not be 0.
    const std::int64_t n = (2 * static_cast<std::int64_t>(i) + 1) * source_size;
    return first + n / (2 * static_cast<std::int64_t>(target_size));
}

ILayoutCanvas* g_pLayoutCanvas = nullptr;

} // namespace

// Every false return comes before the first write, so the target keeps its old picture.
bool CaptureClipped(Surface& target, const Surface& back, const Rect& source) {
    if (source.Empty() || target.Empty() || back.Empty())
        return false;
    if (nivora::video::Intersect(source, back.Bounds()).Empty())
        return false;
    const int tw = target.Width();
    const int th = target.Height();
    // Widened before subtracting, so extreme rectangle edges cannot overflow int.
    const auto sw = static_cast<std::int64_t>(source.right) - source.left;
    const auto sh = static_cast<std::int64_t>(source.bottom) - source.top;
    // Source column of each target column, -1 where it lies outside BACK.
    std::vector<int> columns(static_cast<std::size_t>(tw));
    // The column mapping is the same for every row, so it is worked out once.
    for (int i = 0; i < tw; ++i) {
        const std::int64_t sx = Sample(source.left, i, sw, tw);
        columns[static_cast<std::size_t>(i)] = sx >= 0 && sx < back.Width() ? static_cast<int>(sx) : -1;
    }
    for (int j = 0; j < th; ++j) {
        std::uint16_t* out = target.Row(j);
        const std::int64_t sy = Sample(source.top, j, sh, th);
        // Rows outside the back surface become 0 and are not skipped, or old pixels would remain.
        // A source from -10, 20 high, onto 20 rows clears rows 0 to 9.
        if (sy < 0 || sy >= back.Height()) {
            std::fill(out, out + tw, std::uint16_t{0});
            continue;
        }
        const std::uint16_t* in = back.Row(static_cast<int>(sy));
        for (int i = 0; i < tw; ++i) {
            const int sx = columns[static_cast<std::size_t>(i)];
            out[i] = sx >= 0 ? in[sx] : std::uint16_t{0};
        }
    }
    return true;
}

void CDisplayLayoutCanvas::Clear(std::uint32_t value) {
    g_DxDisplay.Clear(value);
}

void CDisplayLayoutCanvas::DrawSprite(CSprite& sprite, int alpha) {
    // Alpha 255 and above takes the plain blit; everything below, 0 included, is blended onto the
    // sprite's back target.
    if (alpha < 255) {
        sprite.DrawAlpha(sprite.m_pBackTarget, alpha);
    } else {
        sprite.Blit(0, false, nullptr);
    }
}

void CDisplayLayoutCanvas::ScrollSprite(CSprite& sprite, int direction, int amount) {
    sprite.DrawScrolled(direction, amount);
}

bool CDisplayLayoutCanvas::CaptureBackSurface(CSprite& sprite, const Rect& source) {
    if (g_DxDisplay.m_pBack == nullptr || !sprite.m_pDDSurface)
        return false;
    // The sprite's own picture may be the back surface only in a broken set-up; never copy onto the
    // surface being read.
    if (sprite.m_pDDSurface.get() == g_DxDisplay.m_pBack)
        return false;
    return CaptureClipped(*sprite.m_pDDSurface, *g_DxDisplay.m_pBack, source);
}

void CDisplayLayoutCanvas::DrawTextInRect(const Rect& rect, std::string_view text, int width, int height,
                                          std::uint32_t color, float orientation, float escapement,
                                          std::uint32_t format, std::string_view face, int quality) {
    g_DxDisplay.DrawTextInRect(rect, text, width, height, color, orientation, escapement, format, face,
                               quality);
}

void CDisplayLayoutCanvas::DrawTextAtAngle(int x, int y, std::string_view text, int width, int height,
                                           std::uint32_t color, float orientation, float escapement,
                                           std::string_view face, int quality) {
    g_DxDisplay.DrawTextAtAngle(x, y, text, width, height, color, orientation, escapement, face, quality);
}

// The pointer is not owned: the canvas must outlive its use here, and nullptr brings the display
// canvas back.
void SetLayoutCanvas(ILayoutCanvas* canvas) {
    g_pLayoutCanvas = canvas;
}

// The choice is made at each call, so a reference fetched earlier does not follow a later
// SetLayoutCanvas.
ILayoutCanvas& LayoutCanvas() {
    static CDisplayLayoutCanvas display;
    return g_pLayoutCanvas != nullptr ? *g_pLayoutCanvas : display;
}
