#include "frontend/display/layout_item_drawing_objects.h"

// The sprites themselves are defined with the front end's other long-lived objects (globals.cpp).
std::array<bool, kImageVideoCount> g_abImageVideoOpen{};
std::array<std::string, kScrollTextSpriteCount> g_aScrollTextSources{};
bool g_bLayoutVideo = false;
bool g_bLayoutVideoStopped = false;

void ResetLayoutItemDrawingState() {
    g_abImageVideoOpen.fill(false);
    for (std::string& source : g_aScrollTextSources) source.clear();
}
