/*
 * Draws one draw-order entry per call: DrawLayoutItem picks a handler by item type and passes on
 * its result, which is false when the index lies past the end of the draw order. Handlers draw
 * from the frame's copy of the item, while step times, delays and the trajectory index live in the
 * stored entry, found again by index because service calls may change the vector. Sprite handlers
 * scroll or refresh the picture first, then hand over to a transition or step the trajectory, and
 * draw last. The sprites are globals, so a place, angle or mirror set in one frame is still there
 * in the next.
 */
#include "frontend/display/layout_item_drawing.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frontend/core/config_activation.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/display/layout_item_drawing_objects.h"
#include "frontend/display/layout_startup_check.h"
#include "frontend/display/sprite.h"

using nivora::video::Rect;

namespace {

// More replicas than this are never drawn: a layout asking for millions would stall the frame.
constexpr std::int32_t kMaxReplicas = 1024;
// Quality of layout texts: anti-aliased.
constexpr int kTextQuality = 4;

// The pointer goes into the vector itself, so it holds only until the draw order changes; look the
// entry up again after a call that could do that. Only the bound is checked, not whether the entry
// is still the same item.
CLayoutItem* Stored(LayoutItemDrawContext& context, std::size_t index) {
    return index < context.draw_order.size() ? &context.draw_order[index] : nullptr;
}

// Looks at the first enter and exit pair only. The sprite handlers decide on this, so an item with
// just the second pair set still follows its trajectory there.
bool HasEnterOrExit(const CLayoutItem& item) {
    return item.m_nUseTrajectoryEnterItem != 0 || item.m_nUseTrajectoryExitItem != 0;
}

// The media zones use this wider test: one of the four flags is enough to hand the whole zone
// over.
bool HasAnyTransition(const CLayoutItem& item) {
    return HasEnterOrExit(item) || item.m_nUseTrajectoryEnterItem2 != 0 ||
           item.m_nUseTrajectoryExitItem2 != 0;
}

// Called for hidden items too, in which case the player receives shown as false. Treat pointers
// into the draw order as stale once this returns.
void HandOverTransition(const CLayoutItem& item, std::size_t index, bool shown, const LayoutItemFrame& frame,
                        LayoutItemDrawContext& context) {
    context.services.AssignAllZoneMedia(item, static_cast<int>(index), shown, frame.now, frame.selected_key,
                                        item.m_nType);
}

// Picture scroll: at most one step per frame, whether or not the item is shown.
void ScrollPicture(CLayoutItem& stored, const CLayoutItem& item, CSprite& sprite, std::uint32_t now,
                   ILayoutCanvas& canvas) {
    // The delay and last tick come from the stored entry because they must last from frame to
    // frame; speed and direction are read from the frame's copy.
    if (!TickDelayPassed(now, stored.m_nScrollLastTick, stored.m_nScrollDelay))
        return;
    // Stamped before the speed test, so the delay starts again even when the speed is zero or
    // negative and nothing moves.
    stored.m_nScrollLastTick = static_cast<std::int32_t>(now);
    if (item.m_nSpeed <= 0)
        return;
    const ScrollDirections steps = ScrollDirectionsForCode(item.m_nScroll);
    // A code with two directions scrolls twice, each time by the full speed: code 4 at speed 2
    // moves 2 in direction 3 and then 2 in direction 0.
    for (int i = 0; i < steps.count; ++i) {
        canvas.ScrollSprite(sprite, steps.directions[static_cast<std::size_t>(i)], item.m_nSpeed);
    }
}

// Trajectory step: the index the item's replicas and place are read at this frame.
std::int64_t StepTrajectory(CLayoutItem& stored, std::uint32_t now) {
    // Advances the stored index at most once per call, and the caller must use the returned index
    // for everything it reads by step this frame. Calling it twice for one item in a frame is not
    // needed: with an unchanged time stamp the second call finds no time elapsed.
    if (TickDelayPassed(now, stored.m_nTrajectoryLastTick, stored.m_nTrajectoryDelay)) {
        stored.m_nTrajectoryLastTick = static_cast<std::int32_t>(now);
        return stored.AdvanceTrajectory(stored.m_nTrajectoryOnePass != 0);
    }
    // The delay is still running, so the item stays on its current index and is drawn there again.
    return stored.m_nTrajectoryIndex;
}

// Negative counts become 0 and large ones stop at the limit, so 5000 gives 1024. Loops and
// LastReplicaIndex both take the count from here and therefore agree on which replica is last.
std::int32_t ReplicaCount(const CLayoutItem& item) {
    return std::clamp(item.m_nTrajectoryReplication, 0, kMaxReplicas);
}

// The factor is widened before multiplying, so a large spacing cannot overflow 32 bits. With step
// 10 and spacing 5, replica 3 reads index 25.
std::int64_t ReplicaIndex(const CLayoutItem& item, std::int64_t step, std::int32_t k) {
    return step + static_cast<std::int64_t>(k) * item.m_nTrajectoryReplicationIndex;
}

// Step 10, spacing 5 and three replicas give 25; without replicas the result is the step itself,
// 10.
std::int64_t LastReplicaIndex(const CLayoutItem& item, std::int64_t step) {
    const std::int32_t count = ReplicaCount(item);
    return count > 0 ? ReplicaIndex(item, step, count) : step;
}

// Draws the sprite at each replica point (raw trajectory points, no offsets added).
void DrawReplicas(CSprite& sprite, const CLayoutItem& item, std::int64_t step, bool shown,
                  ILayoutCanvas& canvas) {
    const std::int32_t count = ReplicaCount(item);
    // Counting starts at 1 because k = 0 would be the step index itself, which belongs to the item
    // and not to a replica.
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int64_t i = ReplicaIndex(item, step, k);
        const LayoutPoint point = item.GetTrajectoryPointAt(i);
        const LayoutSize size = item.GetTrajectorySizeAt(i);
        // The one sprite is moved from point to point, also when hidden, so it ends at the last
        // replica. Callers must place it again before drawing the item itself.
        sprite.Place(point.x, point.y, size.cx, size.cy);
        if (shown)
            canvas.DrawSprite(sprite, item.m_nAlpha);
    }
}

// The item's current trajectory place (with the offsets) and size.
void PlaceAtTrajectory(CSprite& sprite, const CLayoutItem& stored) {
    // Reads the stored entry, whose index StepTrajectory has just moved; calling this before the
    // step would show the place of the previous one.
    const LayoutPoint point = stored.GetTrajectoryPosition();
    const LayoutSize size = stored.GetTrajectorySize();
    sprite.Place(point.x, point.y, size.cx, size.cy);
}

// Video refresh: the slot's current picture over the whole of the sprite's image surface. A new
// picture takes the sprite's mirror again; a failed one leaves picture and mirror state alone.
bool RefreshFromVideo(CSprite& sprite, int slot, IRenderServices& services) {
    // A sprite without a picture surface, or with an empty one, has nowhere to put the video frame
    // and counts as not refreshed.
    if (!sprite.m_pDDSurface || sprite.m_pDDSurface->Empty())
        return false;
    nivora::video::Surface& picture = *sprite.m_pDDSurface;
    if (!services.DrawVideoFrame(slot, picture, picture.Bounds()))
        return false;
    // The flags say what has been done to the pixels. The new pixels are unmirrored, so leaving a
    // flag at 1 would make the sprite pass for already mirrored.
    sprite.m_bMirroredLeftRight = 0;
    sprite.m_bMirroredUpDown = 0;
    return true;
}

// Returns a reference to the configuration's own string, so no copy is made until the caller
// stores it.
const std::string& ZoneFolder(MediaZone zone) {
    switch (zone) {
    case MediaZone::Snap:
        return g_Config.m_strSnapDir;
    case MediaZone::Marquee:
        return g_Config.m_strMarqueeDir;
    case MediaZone::Custom1:
        return g_Config.m_strCustomDir1;
    case MediaZone::Custom2:
        return g_Config.m_strCustomDir2;
    }
    // Reached only by a value outside the four enumerators; it then falls back to the snap folder.
    return g_Config.m_strSnapDir;
}

// Fills one request and has the zone's media resolved at a fixed place or at trajectory points. No
// sprite is drawn here; the resolver service gets everything it needs through the request.
bool DrawMediaZone(MediaZone zone, const CLayoutItem& item, std::size_t index, bool shown,
                   const LayoutItemFrame& frame, LayoutItemDrawContext& context) {
    // With game media switched off the trajectory is not stepped either, so it resumes from the
    // index where it stopped.
    if (!g_bShowGameMedia)
        return true;
    if (HasAnyTransition(item)) {
        HandOverTransition(item, index, shown, frame, context);
        return true;
    }
    ZoneMediaRequest request;
    request.key = frame.selected_key;
    request.folder = ZoneFolder(zone);
    request.missing_name = item.m_strImageFileName;
    request.alpha = item.m_nAlpha;
    // Points at the frame's copy rather than the stored entry, so a change of the draw order
    // during a resolve does not invalidate it.
    request.item = &item;
    // Reuses the outer request by reference: each call overwrites place, size, angle and the
    // replace flag, while key, folder, name and alpha stay as set above.
    const auto resolve_at = [&](std::int64_t i) {
        const LayoutPoint point = item.GetTrajectoryPointAt(i);
        const LayoutSize size = item.GetTrajectorySizeAt(i);
        request.x = point.x;
        request.y = point.y;
        request.width = size.cx;
        request.height = size.cy;
        request.replace = zone != MediaZone::Marquee;
        request.angle = item.GetTrajectoryValueAt(i);
        context.services.ResolveZoneMedia(zone, request);
    };
    if (item.m_nUseTrajectory != 0) {
        CLayoutItem* stored = Stored(context, index);
        if (stored == nullptr)
            return false;
        // Stepped before the shown test, so a hidden or blinking zone keeps moving and reappears
        // further along its path.
        const std::int64_t step = StepTrajectory(*stored, frame.now);
        if (!shown)
            return true;
        const std::int32_t count = ReplicaCount(item);
        for (std::int32_t k = 1; k <= count; ++k)
            resolve_at(ReplicaIndex(item, step, k));
        // Without replicas this is the step index, so a shown zone on a trajectory is resolved at
        // least once. With replicas it is the index of the last one.
        resolve_at(LastReplicaIndex(item, step));
        return true;
    }
    if (!shown)
        return true;
    // An item without a trajectory uses its layout rectangle and angle, and leaves replace off for
    // every zone.
    request.x = item.m_nLeft;
    request.y = item.m_nTop;
    request.width = item.m_nWidth;
    request.height = item.m_nHeight;
    request.replace = false;
    request.angle = item.m_nAngle;
    context.services.ResolveZoneMedia(zone, request);
    return true;
}

// Takes no shown flag, so the text is drawn on each call. Place, font and colour come from the
// item, but orientation and escapement are global settings shared by all information texts.
void DrawInfoText(const CLayoutItem& item, const LayoutItemFrame& frame, ILayoutCanvas& canvas) {
    canvas.DrawTextInRect(nivora::video::MakeRect(item.m_nLeft, item.m_nTop, item.m_nWidth, item.m_nHeight),
                          frame.selected_title, item.m_nFontSizeX, item.m_nFontSizeY,
                          static_cast<std::uint32_t>(item.m_nFontColor),
                          static_cast<float>(g_nTextOrientation), static_cast<float>(g_nTextEscapement),
                          InfoTextFormat(item.m_strTextAlign), item.m_strFontName, kTextQuality);
}

// An empty picture-list folder falls back to the marquee folder. The sign of the free mode picks
// the widget: 0 and above draws the marquee list, and only the negative case passes the item's
// image name.
void DrawPictureListItem(const CLayoutItem& item, IRenderServices& services) {
    const std::string& folder =
        g_Config.m_strPictureListDir.empty() ? g_Config.m_strMarqueeDir : g_Config.m_strPictureListDir;
    if (item.m_nListFreeMode >= 0) {
        services.DrawMarqueeList(folder, g_Config.m_strLayoutDir);
    } else {
        services.DrawPictureList(folder, g_Config.m_strLayoutDir, item.m_strImageFileName);
    }
}

// custom0, custom3 and custom4; TURN_WITH_TRAJECTORY for the last two.
bool DrawCustomSprite(CSprite& sprite, bool turn_with_trajectory, const CLayoutItem& item, std::size_t index,
                      bool shown, const LayoutItemFrame& frame, LayoutItemDrawContext& context) {
    CLayoutItem* stored = Stored(context, index);
    if (stored == nullptr)
        return false;
    // Runs before the shown test at the end, so the picture goes on scrolling while the item is
    // hidden.
    ScrollPicture(*stored, item, sprite, frame.now, context.canvas);
    if (HasEnterOrExit(item)) {
        // The stored entry is not touched after the hand-off: the transition player may change
        // the draw order (the frame then ends after this item).
        HandOverTransition(item, index, shown, frame, context);
    } else if (item.m_nUseTrajectory != 0) {
        // The order matters: step first, then the replicas, which leave the sprite at the last of
        // them, then the item's own place for the final draw.
        const std::int64_t step = StepTrajectory(*stored, frame.now);
        DrawReplicas(sprite, item, step, shown, context.canvas);
        PlaceAtTrajectory(sprite, *stored);
        if (turn_with_trajectory)
            sprite.m_fAngle = static_cast<float>(stored->GetTrajectoryValue());
    }
    // Also reached after a hand-off; the sprite is then drawn at whatever place it holds at that
    // moment.
    if (shown)
        context.canvas.DrawSprite(sprite, item.m_nAlpha);
    return true;
}

// Works on the single global background sprite. With three replicas and video on, the picture is
// refreshed three times in the loop and once more before the final draw.
bool DrawLayoutBackground(const CLayoutItem& item, std::size_t index, bool shown,
                          const LayoutItemFrame& frame, LayoutItemDrawContext& context) {
    COrientedSprite& sprite = g_LayoutBackground;
    if (item.m_nUseTrajectory != 0) {
        CLayoutItem* stored = Stored(context, index);
        if (stored == nullptr)
            return false;
        const std::int64_t step = StepTrajectory(*stored, frame.now);
        const std::int32_t count = ReplicaCount(item);
        for (std::int32_t k = 1; k <= count; ++k) {
            const std::int64_t i = ReplicaIndex(item, step, k);
            const LayoutPoint point = item.GetTrajectoryPointAt(i);
            const LayoutSize size = item.GetTrajectorySizeAt(i);
            sprite.Place(point.x, point.y, size.cx, size.cy);
            if (g_bLayoutVideo)
                RefreshFromVideo(sprite, kLayoutBackgroundVideoSlot, context.services);
            if (shown)
                context.canvas.DrawSprite(sprite, 255);
            // The video service and the canvas have run since the last lookup, so the entry is
            // fetched anew instead of trusting a pointer into a vector that may have changed.
            stored = Stored(context, index);
            if (stored == nullptr)
                return false;
            PlaceAtTrajectory(sprite, *stored);
            sprite.m_fAngle = static_cast<float>(stored->GetTrajectoryValue());
        }
    }
    // The result is ignored on purpose of the draw below: when no new video frame comes, the
    // sprite is drawn with the picture it already has.
    if (g_bLayoutVideo)
        RefreshFromVideo(sprite, kLayoutBackgroundVideoSlot, context.services);
    // The background is never blended.
    if (shown)
        context.canvas.DrawSprite(sprite, 255);
    return true;
}

// N counts from 1. Image 1 uses layout sprite 5 and video slot 0, image 3 uses sprite 7 and slot
// 2.
bool DrawImageItem(int n, const CLayoutItem& item, std::size_t index, bool shown,
                   const LayoutItemFrame& frame, LayoutItemDrawContext& context) {
    CSprite& sprite = g_aLayoutSprites[static_cast<std::size_t>(n + 4)];
    bool fresh_picture = false;
    if (g_abImageVideoOpen[static_cast<std::size_t>(n - 1)]) {
        fresh_picture = RefreshFromVideo(sprite, n - 1, context.services);
    }
    // Looked up only after the video refresh, so the pointer cannot predate that service call.
    CLayoutItem* stored = Stored(context, index);
    if (stored == nullptr)
        return false;
    ScrollPicture(*stored, item, sprite, frame.now, context.canvas);
    if (HasEnterOrExit(item)) {
        HandOverTransition(item, index, shown, frame, context);
    } else if (item.m_nUseTrajectory != 0) {
        const std::int64_t step = StepTrajectory(*stored, frame.now);
        DrawReplicas(sprite, item, step, shown, context.canvas);
        PlaceAtTrajectory(sprite, *stored);
        sprite.m_fAngle = static_cast<float>(stored->GetTrajectoryValue());
        // The mirror mode is read at the last replica's index, whereas place and angle come from
        // the stored current step. Without replicas the index is the one StepTrajectory returned.
        const int mode = item.GetTrajectoryValue2At(LastReplicaIndex(item, step));
        // A new video picture takes the mirror afresh; a picture kept from the last frame already
        // holds it and must not be mirrored back and forth frame after frame.
        if (fresh_picture) {
            sprite.SetMirrorFlip(mode);
        } else {
            SetMirrorFlipKeepingPicture(sprite, mode);
        }
    }
    if (shown)
        context.canvas.DrawSprite(sprite, item.m_nAlpha);
    return true;
}

// An existing information file wins even when its text is too short: under 3 bytes the title is
// used, not the default text. The default text counts only when there is no file, and must also
// have at least 3 bytes, so "ab" gives the title.
std::string ScrollTextFor(const CLayoutItem& item, const LayoutItemFrame& frame, IRenderServices& services) {
    const std::string path = g_Config.m_strGameInfoDir + InfoFileNameForKey(frame.selected_key);
    if (FileExists(path)) {
        std::string text = services.ReadInfoKeyValues(path);
        return text.size() < 3 ? frame.selected_title : text;
    }
    return item.m_strDefaultText.size() > 2 ? item.m_strDefaultText : frame.selected_title;
}

bool DrawScrollTextItem(int n, const CLayoutItem& item, std::size_t index, bool shown,
                        const LayoutItemFrame& frame, LayoutItemDrawContext& context) {
    // Unlike the other sprite items, a hidden scroll text does nothing at all: neither its text
    // nor its trajectory advances until it is shown again.
    if (!shown)
        return true;
    CScrollText& sprite = g_aScrollTextSprites[static_cast<std::size_t>(n - 1)];
    if (frame.start_nav_state == 1 || frame.start_nav_state == 2) {
        // File path, default text and title together identify the source of the text. Comparing
        // them with the last source avoids reading the file and rebuilding the text every frame; a
        // change in the file's content alone is not noticed.
        std::string source = g_Config.m_strGameInfoDir + InfoFileNameForKey(frame.selected_key) + '\n' +
                             item.m_strDefaultText + '\n' + frame.selected_title;
        std::string& last = g_aScrollTextSources[static_cast<std::size_t>(n - 1)];
        if (source != last) {
            sprite.SetText(ScrollTextFor(item, frame, context.services));
            last = std::move(source);
        }
    }
    CLayoutItem* stored = Stored(context, index);
    if (stored == nullptr)
        return false;
    if (TickDelayPassed(frame.now, stored->m_nTxtScrollLastTick, stored->m_nTxtScrollDelay)) {
        stored->m_nTxtScrollLastTick = static_cast<std::int32_t>(frame.now);
        // At speed 0 the text is still redrawn at each passed delay, only without moving.
        if (stored->m_nTxtScrollSpeed != 0) {
            sprite.Scroll(stored->m_nTxtScrollSpeed);
        } else {
            sprite.DrawText();
        }
    }
    if (HasEnterOrExit(item)) {
        HandOverTransition(item, index, shown, frame, context);
    } else if (item.m_nUseTrajectory != 0) {
        const std::int64_t step = StepTrajectory(*stored, frame.now);
        DrawReplicas(sprite, item, step, shown, context.canvas);
        PlaceAtTrajectory(sprite, *stored);
        sprite.m_fAngle = static_cast<float>(stored->GetTrajectoryValue());
    }
    // No shown test is needed, since hidden items returned at the top.
    context.canvas.DrawSprite(sprite, item.m_nAlpha);
    return true;
}

bool DrawReflectionItem(int n, const CLayoutItem& item, std::size_t index, bool shown,
                        const LayoutItemFrame& frame, LayoutItemDrawContext& context) {
    // N counts from 1, so reflection 1 uses layout sprite 12.
    CSprite& sprite = g_aLayoutSprites[static_cast<std::size_t>(n + 11)];
    if (HasEnterOrExit(item)) {
        HandOverTransition(item, index, shown, frame, context);
    } else if (item.m_nUseTrajectory != 0) {
        CLayoutItem* stored = Stored(context, index);
        if (stored == nullptr)
            return false;
        // The returned index is dropped because reflections have no replicas; only the advance of
        // the stored entry matters for the placement that follows.
        StepTrajectory(*stored, frame.now);
        PlaceAtTrajectory(sprite, *stored);
        sprite.m_fAngle = static_cast<float>(stored->GetTrajectoryValue());
    }
    // What the items before this one drew, into the sprite's picture; the mirror set at load then
    // applies to the fresh copy.
    if (context.canvas.CaptureBackSurface(
            sprite, nivora::video::MakeRect(item.m_nSrcLeft, item.m_nSrcTop, item.m_nSrcWidth, item.m_nSrcHeight))) {
        sprite.m_bMirroredLeftRight = 0;
        sprite.m_bMirroredUpDown = 0;
    }
    if (shown)
        context.canvas.DrawSprite(sprite, item.m_nAlpha);
    return true;
}

// Brings one axis of the picture to WANT: returns the request flag to keep.
template <typename Mirror>
void BringAxisTo(CSprite& sprite, bool want, std::uint8_t& request, std::uint8_t& done, Mirror mirror) {
    // Only an unwanted mirror touches the pixels here. If the mirror is wanted and not yet done,
    // just the request is set; if it is wanted and already done, the picture stays as it is.
    if (!want && done != 0) {
        // The picture holds a mirror it should no longer have: mirror it back once.
        done = 0;
        (sprite.*mirror)();
        // Done refers to the sprite's own field, which the mirror call can change as well.
        // Clearing it again guarantees 0 afterwards, so the next frame does not mirror the picture
        // back.
        done = 0;
    }
    request = want ? 1 : 0;
}

} // namespace

// With last stored as -6, that is 4294967290 unsigned, and now at 10, elapsed is 16. A delay of 15
// has passed but a delay of 16 has not, because the comparison is strict.
bool TickDelayPassed(std::uint32_t now, std::int32_t last, std::int32_t delay) {
    const std::uint32_t elapsed = now - static_cast<std::uint32_t>(last);
    return elapsed > static_cast<std::uint32_t>(std::max(delay, 0));
}

// Codes 0 to 3 give one direction, 3 minus the code; codes 4 to 7 give two. In the single cases
// the second array entry is filler and not direction 0, so read only the first count entries.
ScrollDirections ScrollDirectionsForCode(std::int32_t code) {
    switch (code) {
    case 0:
        return {{3, 0}, 1};
    case 1:
        return {{2, 0}, 1};
    case 2:
        return {{1, 0}, 1};
    case 3:
        return {{0, 0}, 1};
    case 4:
        return {{3, 0}, 2};
    case 5:
        return {{2, 0}, 2};
    case 6:
        return {{3, 1}, 2};
    case 7:
        return {{2, 1}, 2};
    // A count of 0 makes the loop in ScrollPicture do nothing for unknown codes.
    default:
        return {};
    }
}

// The comparison is case-sensitive, so "center" is drawn left-aligned.
std::uint32_t InfoTextFormat(const std::string& text_align) {
    if (text_align == "CENTER")
        return 1;
    if (text_align == "RIGHT")
        return 2;
    return 0;
}

// Only the last dot counts: "game.v1.png" gives "game.v1.info". An empty key gives ".info".
std::string InfoFileNameForKey(const std::string& key) {
    const std::size_t dot = key.rfind('.');
    return (dot == std::string::npos ? key : key.substr(0, dot)) + ".info";
}

void SetMirrorFlipKeepingPicture(CSprite& sprite, int mode) {
    if (mode < -1 || mode > 3)
        return;
    // Mode 3 sets both axes, and -1 and 0 set neither, which undoes any mirror still in the
    // picture. The axes are handled independently, so going from 3 to 1 mirrors back up-down only.
    const bool left_right = mode == 1 || mode == 3;
    const bool up_down = mode == 2 || mode == 3;
    BringAxisTo(sprite, left_right, sprite.m_bMirrorLeftRight, sprite.m_bMirroredLeftRight,
                &CSprite::MirrorLeftRight);
    BringAxisTo(sprite, up_down, sprite.m_bMirrorUpDown, sprite.m_bMirroredUpDown, &CSprite::MirrorUpDown);
}

// Single types are matched first, then the three numbered families by range. The range tests rely
// on the image, scroll-text and reflection constants standing in that order, each family ending
// where the next begins.
bool DrawLayoutItem(const CLayoutItem& item, std::size_t index, bool shown, const LayoutItemFrame& frame,
                    LayoutItemDrawContext& context) {
    const int type = item.m_nType;
    switch (type) {
    case LAYOUT_ITEM_SNAP:
        return DrawMediaZone(MediaZone::Snap, item, index, shown, frame, context);
    case LAYOUT_ITEM_MARQUEE:
        return DrawMediaZone(MediaZone::Marquee, item, index, shown, frame, context);
    case 6:
        return DrawMediaZone(MediaZone::Custom1, item, index, shown, frame, context);
    case 7:
        return DrawMediaZone(MediaZone::Custom2, item, index, shown, frame, context);
    case LAYOUT_ITEM_LISTTXT:
        // As with the picture list, the sign of the free mode decides; here a negative value draws
        // the rows.
        context.services.DrawTextList(item.m_nListFreeMode < 0 ? TextListDraw::Rows
                                                               : TextListDraw::RowBefore);
        return true;
    case LAYOUT_ITEM_LIST:
        DrawPictureListItem(item, context.services);
        return true;
    case LAYOUT_ITEM_INFO:
        DrawInfoText(item, frame, context.canvas);
        return true;
    case LAYOUT_ITEM_CUSTOM0:
        return DrawCustomSprite(g_aLayoutSprites[0], false, item, index, shown, frame, context);
    case 8:
        return DrawCustomSprite(g_aLayoutSprites[1], true, item, index, shown, frame, context);
    case 9:
        return DrawCustomSprite(g_aLayoutSprites[2], true, item, index, shown, frame, context);
    case LAYOUT_ITEM_LAYOUT:
        return DrawLayoutBackground(item, index, shown, frame, context);
    default:
        break;
    }
    // The offset is made 1-based for the handler: the type two above LAYOUT_ITEM_IMAGE1 becomes
    // image 3.
    if (type >= LAYOUT_ITEM_IMAGE1 && type < LAYOUT_ITEM_SCROLLTEXT1) {
        return DrawImageItem(type - LAYOUT_ITEM_IMAGE1 + 1, item, index, shown, frame, context);
    }
    if (type >= LAYOUT_ITEM_SCROLLTEXT1 && type < LAYOUT_ITEM_REFLECTION1) {
        return DrawScrollTextItem(type - LAYOUT_ITEM_SCROLLTEXT1 + 1, item, index, shown, frame, context);
    }
    if (type >= LAYOUT_ITEM_REFLECTION1 && type < LAYOUT_ITEM_COUNT) {
        return DrawReflectionItem(type - LAYOUT_ITEM_REFLECTION1 + 1, item, index, shown, frame, context);
    }
    // Click zones and items of no type draw nothing.
    return true;
}
