// The objects the layout items are drawn with. They are built once at program start and live for
// the whole run; the layout loaders fill them for each layout, the renderer and the main screen
// paint draw them.
//   g_aLayoutSprites      [0] custom0, [1] custom3, [2] custom4, [5] to [11] image1 to image7,
//                         [12] to [18] reflection1 to reflection7 ([3] and [4] serve the system
//                         screens)
//   g_LayoutBackground    the layout background (a fixed-key layout's "Layout.png", or the picture
//                         of an item layout's layout item)
//   g_aScrollTextSprites  scrolltext1 to scrolltext7
//   g_abImageVideoOpen    imageN's video is open in video slot N-1
//   g_bLayoutVideo        "Layout.avi" is open in video slot 11; g_bLayoutVideoStopped: it was closed
//                         (around a game launch) and the next paint opens it again
#pragma once

#include <array>
#include <string>

#include "frontend/display/oriented_sprite.h"
#include "frontend/display/scroll_text.h"
#include "frontend/display/sprite.h"

inline constexpr int kLayoutSpriteCount = 19;
inline constexpr int kScrollTextSpriteCount = 7;
inline constexpr int kImageVideoCount = 7;
// Video slots of the layout: imageN plays in slot N-1, the background in slot 11.
inline constexpr int kLayoutBackgroundVideoSlot = 11;

extern std::array<CSprite, kLayoutSpriteCount> g_aLayoutSprites;
extern COrientedSprite g_LayoutBackground;
extern std::array<CScrollText, kScrollTextSpriteCount> g_aScrollTextSprites;
extern std::array<bool, kImageVideoCount> g_abImageVideoOpen;
// What each scroll text's text was last taken from (information file, default text and title), so
// the text is read once per selection, not once per frame.
extern std::array<std::string, kScrollTextSpriteCount> g_aScrollTextSources;
extern bool g_bLayoutVideo;
extern bool g_bLayoutVideoStopped;

// Forgets what the previous layout left for drawing: the seven image-video flags go back to closed
// and the scroll texts' sources are forgotten.
// The item layout loader calls it at every load, before it opens the new layout's image videos, so
// that an image item of a layout without "imageN.avi" never shows the video of the layout before.
void ResetLayoutItemDrawingState();
