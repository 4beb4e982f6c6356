#include "frontend/display/layout_item_drawing_objects.h"

std::array<CSprite, kLayoutSpriteCount> g_aLayoutSprites;
COrientedSprite g_LayoutBackground;
std::array<CScrollText, kScrollTextSpriteCount> g_aScrollTextSprites;
std::array<bool, kImageVideoCount> g_abImageVideoOpen{};
bool g_bLayoutVideo = false;
bool g_bLayoutVideoStopped = false;

void ResetLayoutItemDrawingState() {
    g_abImageVideoOpen.fill(false);
}
