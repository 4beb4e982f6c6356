#include "platform/video/cursor.h"

#include <SDL.h>

namespace nivora::video {

namespace {

bool g_visible = true;
bool g_cross = false;
SDL_Cursor* g_cross_cursor = nullptr;

}  // namespace

void ApplyCursorState() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_ShowCursor(g_visible ? SDL_ENABLE : SDL_DISABLE);
    if (g_cross) {
        if (g_cross_cursor == nullptr) g_cross_cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_CROSSHAIR);
        if (g_cross_cursor != nullptr) SDL_SetCursor(g_cross_cursor);
    }
}

void SetCursorVisible(bool visible) {
    g_visible = visible;
    ApplyCursorState();
}

bool CursorVisible() { return g_visible; }

void UseCrossCursor() {
    g_cross = true;
    ApplyCursorState();
}

bool CrossCursorInUse() { return g_cross; }

}  // namespace nivora::video
