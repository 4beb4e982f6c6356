/*
 * Fits a picture's size into a box and draws a sprite with its layout item's settings. The shorter
 * DrawImageWithAlpha forwards to the longer one with the design resolution held in g_Config.
 */
#include "frontend/display/layout_draw_helpers.h"

#include <cmath>

#include "frontend/core/front_end_config.h"

void FitSizeKeepingAspect(float image_width, float image_height, float& box_width, float& box_height, float ratio) {
    // A zero image height gives infinity or NaN here, which the next check rejects before the box
    // is changed.
    const float l = ratio == -1.0F ? image_width / image_height : ratio;
    if (!std::isfinite(l) || l <= 0.0F) return;
    const float inverse = 1.0F / l;
    // The width needed at full box height. For a 640 x 480 picture, an 800 x 480 box gives 640,
    // which fits; a 400 x 400 box gives about 533, too wide, so the width stays 400 and the height
    // becomes 300.
    const float t = l * box_height;
    if (t <= box_width) {
        const double height = static_cast<double>(t) * static_cast<double>(inverse);
        box_width = t;
        // Rounding can push the recomputed height just above the box, in which case the old height
        // stays.
        if (height <= static_cast<double>(box_height)) box_height = static_cast<float>(height);
        return;
    }
    const double height = static_cast<double>(box_width) * static_cast<double>(inverse);
    if (height <= static_cast<double>(box_height)) {
        box_height = static_cast<float>(height);
        return;
    }
    const float width = l * box_height / 2.0F;
    box_width = width;
    box_height = width * inverse;
}

void DrawImageWithAlpha(CSprite& sprite, const CLayoutItem& item, int x, int y, int width, int height, bool shown,
                        int angle, int layout_width, int layout_height) {
    sprite.Place(x, y, width, height);
    sprite.m_fAngle = static_cast<float>(angle);
    sprite.m_nTargetWidth = layout_width;
    sprite.m_nTargetHeight = layout_height;
    sprite.m_bFrame = item.m_nFrameAround;
    sprite.m_clrFrame = static_cast<std::uint32_t>(item.m_nFrameColor);
    sprite.m_nFrameWidth = item.m_nFrameWidth;
    // Place, angle and frame are already stored by now, so a hidden sprite still keeps current
    // settings.
    if (!shown) return;
    if (item.m_nAlpha < 255) {
        sprite.DrawAlpha(sprite.m_pBackTarget, item.m_nAlpha);
    } else {
        sprite.Blit(0, false, nullptr);
    }
}

void DrawImageWithAlpha(CSprite& sprite, const CLayoutItem& item, int x, int y, int width, int height, bool shown,
                        int angle) {
    DrawImageWithAlpha(sprite, item, x, y, width, height, shown, angle, g_Config.m_nLayoutResolutionX,
                       g_Config.m_nLayoutResolutionY);
}
