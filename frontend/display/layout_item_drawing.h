// The handlers that draw one entry of an item layout's draw order by its type: media zones through
// the media resolvers, lists through the list widgets, the information text, the custom, image,
// scroll-text and reflection sprites and the layout background, with their picture scrolling,
// trajectories, replicas, video refresh and enter and exit movements.
//
// A handler draws from the frame's copy of the item and writes the runtime state (scroll, trajectory
// and text-scroll step times, trajectory index) into the stored draw-order entry. Every timed step
// compares the frame's single time stamp with the step's last tick by unsigned difference, so the
// 32-bit tick wrap changes nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/display/layout_item.h"
#include "frontend/display/layout_item_drawing_canvas.h"
#include "frontend/display/render_services.h"

class CSprite;

// What every handler of one frame shares.
struct LayoutItemFrame {
    std::uint32_t now = 0;    // the frame's time stamp
    std::string selected_key; // "<name>.<SNAPEXTENSION>", "" for an empty list
    std::string selected_title;
    std::int32_t start_nav_state = 5; // g_nNavState as it was when the frame started
};

struct LayoutItemDrawContext {
    std::vector<CLayoutItem>& draw_order; // the stored entries
    IRenderServices& services;
    ILayoutCanvas& canvas;
};

// Draws ITEM, the frame's copy of draw-order entry INDEX, by its type; SHOWN is the flag that the
// display event and the blink decided. A type outside 0 to 38 draws nothing. False when entry
// INDEX is no longer in the draw order (the rest of the frame is then left undrawn); true otherwise.
bool DrawLayoutItem(const CLayoutItem& item, std::size_t index, bool shown, const LayoutItemFrame& frame,
                    LayoutItemDrawContext& context);

// --- Rules of the handlers, for their tests -------------------------------------------------------

// True when DELAY milliseconds have passed since LAST: NOW - LAST, as an unsigned difference, is
// above DELAY (a negative delay counts as 0, so the step comes at every frame with a new tick).
bool TickDelayPassed(std::uint32_t now, std::int32_t last, std::int32_t delay);

// The DrawScrolled directions of a picture scroll code (0 to 7), in order; none for other codes.
struct ScrollDirections {
    std::array<int, 2> directions{};
    int count = 0;
};
ScrollDirections ScrollDirectionsForCode(std::int32_t code);

// DrawText format of an information text's textalign: 1 (centred) for exactly "CENTER", 2 (right)
// for exactly "RIGHT", 0 (left) for anything else.
std::uint32_t InfoTextFormat(const std::string& text_align);

// The game-information file of KEY: KEY up to its last "." (all of it without one) and ".info".
std::string InfoFileNameForKey(const std::string& key);

// The mirror and flip of a sprite whose picture was not replaced this frame, set from MODE as
// CSprite::SetMirrorFlip reads it (-1 or 0 none, 1 left-right, 2 up-down, 3 both, others unchanged),
// with the picture brought to that state once: a mirror the picture already has is not applied
// again, and one it should no longer have is undone.
void SetMirrorFlipKeepingPicture(CSprite& sprite, int mode);
