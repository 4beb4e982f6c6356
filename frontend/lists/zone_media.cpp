/*
 * Finds the picture and video for a game key, draws them into a zone's rectangle, and moves zone
 * items along their trajectories. AssignAllZoneMediaTo picks the movement step and AssignZoneMedia
 * turns it into a request. CZoneMedia::Resolve then works in a fixed order: names and paths,
 * video, picture, drawing. What it found stays in the zone's ZoneMediaState, so a frame that asks
 * for the same thing goes almost straight to drawing. g_strLoadedSnapKey links the two halves:
 * snapshot frames write it, and enter movements read it to keep showing the previous game.
 */
#include "frontend/lists/zone_media.h"

#include <algorithm>

#include "frontend/core/front_end_state.h"
#include "frontend/display/layout_draw_helpers.h"
#include "frontend/display/layout_item.h"
#include "frontend/display/layout_item_drawing_objects.h"
#include "frontend/core/front_end_config.h"
#include "frontend/lists/list_files.h"

std::array<ZoneFlags, 4> g_aZoneFlags{};
CZoneMedia& g_ZoneMedia = *new CZoneMedia;
std::string g_strLoadedSnapKey;

namespace {

// Indexed by the MediaZone value, so the order has to follow the enumerators. The -1 is not passed
// to OpenVideo while HasVideo keeps the marquee away from ChooseVideo.
constexpr int kVideoSlotOf[4] = {8, -1, 9, 10};

bool HasVideo(MediaZone zone) { return zone != MediaZone::Marquee; }

std::size_t Index(MediaZone zone) { return static_cast<std::size_t>(zone); }

}  // namespace

ListPlace FitKeepingRatio(int natural_width, int natural_height, const ListPlace& rect) {
    float box_width = static_cast<float>(rect.width);
    float box_height = static_cast<float>(rect.height);
    // box_width and box_height go in as the rectangle's size and are read back as the fitted size.
    // If a 100 by 100 rectangle at (10, 20) gives a fit of 100 by 50, the picture lands at (10,
    // 45).
    FitSizeKeepingAspect(static_cast<float>(natural_width), static_cast<float>(natural_height), box_width, box_height,
                         -1.0F);
    const float x = static_cast<float>(rect.x) + static_cast<float>(rect.width) / 2.0F - box_width / 2.0F;
    const float y = static_cast<float>(rect.y) + static_cast<float>(rect.height) / 2.0F - box_height / 2.0F;
    return ListPlace{static_cast<int>(x), static_cast<int>(y), static_cast<int>(box_width),
                     static_cast<int>(box_height)};
}

// The folder must already end in its separator, as none is added. Folder "V\", name "a.b.png" and
// extension "AVI" give "V\a.b.AVI".
std::string ZoneVideoPath(const std::string& folder, std::string_view name, std::string_view extension) {
    std::string path = folder;
    path += NameBeforeLastDot(name);
    path += '.';
    path += extension;
    return path;
}

// The parent's name is returned without testing that its file exists; Resolve tests it afterwards.
// The extension comes from the snapshot configuration whichever zone is asking.
std::string CZoneMedia::ResolveMediaName(const std::string& folder, const std::string& file_name) {
    IZoneMediaHost& host = Host();
    if (host.Sink().FileExists(folder + file_name)) return file_name;
    const std::string parent = host.CloneParent(NameBeforeLastDot(file_name));
    if (parent.empty()) return file_name;
    return parent + "." + host.Config(MediaZone::Snap).snap_extension;
}

// Both resets are needed: the empty m_strResolvedFor never equals a real one, which holds line
// breaks, so paths are tested again, and the null picture forces a build even when the name is
// unchanged. m_strLastName stays, so an unchanged name does not restart the video delay.
void CZoneMedia::ResetPictures() {
    for (auto& s : m_aStates) {
        s.m_pPicture.reset();
        s.m_strResolvedFor.clear();
    }
}

void CZoneMedia::ReleaseVideos() {
    for (std::size_t i = 0; i < m_aStates.size(); ++i) {
        auto& s = m_aStates[i];
        if (!s.m_pVideo) continue;
        s.m_pVideo.reset();
        s.m_bVideoOpen = false;
        // The name has not changed, so without this flag Resolve would see no reason to call
        // ChooseVideo again.
        s.m_bVideoPending = true;
        Host().SetVideoOpen(static_cast<MediaZone>(i), false);
    }
}

void CZoneMedia::Resolve(MediaZone zone, const ZoneMediaRequest& r) {
    IZoneMediaHost& host = Host();
    IListDrawSink& sink = host.Sink();
    ZoneMediaState& s = State(zone);
    const ZoneConfig config = host.Config(zone);
    ZoneFolders folders{r.folder, config.video_folder, config.layout_folder};
    // An entry's own folders replace all three at once; they are not merged with the configured
    // ones.
    if (std::optional<ZoneFolders> entry = host.EntryFolders(zone)) folders = std::move(*entry);

    // The name and the picture path are resolved once for what the zone is asked to show.
    std::string resolved_for = r.key;
    for (const std::string* part :
         std::initializer_list<const std::string*>{&folders.picture, &folders.video, &folders.layout, &r.missing_name}) {
        // The separator keeps neighbouring parts distinct: "ab" + "c" and "a" + "bc" would
        // otherwise make the same string and leave an old resolution in place.
        resolved_for += '\n';
        resolved_for += *part;
    }
    if (resolved_for != s.m_strResolvedFor) {
        s.m_strName = ResolveMediaName(folders.picture, r.key);
        s.m_strPicturePath = folders.picture + s.m_strName;
        s.m_bPictureExists = sink.FileExists(s.m_strPicturePath);
        // The snapshot zone has two more tries. For folder "S\" and name "set\game.png" the order
        // is S\set\game.png, S\game.png, then S\set\game\0000.png. m_strName keeps its value
        // throughout, so the video is still looked up under the full name.
        if (zone == MediaZone::Snap && !s.m_bPictureExists) {
            const std::size_t slash = s.m_strName.rfind('\\');
            if (slash != std::string::npos && slash > 0) {
                const std::string bare = folders.picture + s.m_strName.substr(slash + 1);
                if (sink.FileExists(bare)) {
                    s.m_strPicturePath = bare;
                    s.m_bPictureExists = true;
                }
            }
            if (!s.m_bPictureExists) {
                // The cut is at the first dot, unlike the last dot used for video names; a name
                // without a dot is used whole.
                s.m_strPicturePath = folders.picture + s.m_strName.substr(0, s.m_strName.find('.')) + "\\0000.png";
                s.m_bPictureExists = sink.FileExists(s.m_strPicturePath);
            }
        }
        s.m_strResolvedFor = std::move(resolved_for);
    }

    // Names are compared, not keys: two clones that both resolve to their parent's file count as
    // no change, so the picture and the running video stay.
    const bool change = s.m_strName != s.m_strLastName;
    if (change) {
        s.m_strLastName = s.m_strName;
        // Must be set before ChooseVideo runs below, which measures the video delay from this
        // tick.
        if (zone == MediaZone::Snap) s.m_dwChangeTick = host.Now();
    }
    if (zone == MediaZone::Snap) g_strLoadedSnapKey = r.key;

    if (HasVideo(zone)) {
        // The host reports a stop once, so the answer has to be acted on here. The pending flag
        // makes the zone choose its video again in this same frame.
        if (host.TakeVideoStopped(zone)) {
            s.m_pVideo.reset();
            s.m_bVideoOpen = false;
            s.m_bVideoPending = true;
        }
        if (s.m_strName != s.m_strLastVideoName || s.m_bVideoPending) ChooseVideo(zone, s, config, folders);
    }
    // Comes after the video choice because ChooseVideo may drop the picture, and BuildPicture may
    // take its size from the video's frame.
    if (change || !s.m_pPicture) BuildPicture(zone, s, r, config, folders);
    DrawPicture(zone, s, r, config);
}

// Closes the old video at once, even when the new one still has to wait, so the previous game's
// video does not run on under the new selection.
void CZoneMedia::ChooseVideo(MediaZone zone, ZoneMediaState& s, const ZoneConfig& config, const ZoneFolders& folders) {
    IZoneMediaHost& host = Host();
    // The zone's slot is given up before anything else opens in it.
    if (s.m_pVideo) {
        s.m_pVideo.reset();
        s.m_bVideoOpen = false;
        host.SetVideoOpen(zone, false);
    }
    s.m_strLastVideoName = s.m_strName;
    s.m_bVideoPending = false;
    if (zone == MediaZone::Snap) {
        // A negative delay is raised to 0, since cast to unsigned it would become a wait of many
        // days. The comparison is strict: with a delay of 500 and a change at tick 1000, tick 1500
        // still waits and 1501 passes.
        const bool settled = TickDelayPassed(host.Now(), s.m_dwChangeTick,
                                             static_cast<std::uint32_t>(std::max(0, config.video_delay_ms)));
        if (!settled || host.GameRunning()) {
            // The name was already recorded above, so this flag alone brings Resolve back here on
            // the next frame.
            s.m_bVideoPending = true;
            return;
        }
    }
    const std::string path = ZoneVideoPath(folders.video, s.m_strName, config.video_extension);
    // A missing file leaves m_pVideo null with nothing pending, so the disk is not asked again
    // until the name changes or the video is marked pending.
    if (host.Sink().FileExists(path)) {
        s.m_pVideo = host.Sink().OpenVideo(path, true, kVideoSlotOf[Index(zone)]);
    }
    s.m_bVideoOpen = s.m_pVideo != nullptr;
    host.SetVideoOpen(zone, s.m_bVideoOpen);
    // The new video may change the picture's size (USEHQVIDEO): build it again.
    if (s.m_bVideoOpen && config.hq_video) s.m_pPicture.reset();
}

void CZoneMedia::BuildPicture(MediaZone zone, ZoneMediaState& s, const ZoneMediaRequest& r, const ZoneConfig& config,
                              const ZoneFolders& folders) {
    IListDrawSink& sink = Host().Sink();
    const ZoneFlags& flags = g_aZoneFlags[Index(zone)];
    const bool from_file = s.m_bPictureExists;
    ListPictureLoad load;
    load.file = from_file ? s.m_strPicturePath : folders.layout + r.missing_name;
    load.orientation = config.orientation;
    load.color_key = config.transparent_color;
    // The fallback picture is colour-keyed whatever the zone's switch says.
    load.use_color_key = flags.use_transparent_color || !from_file;
    load.gradual_mask = flags.gradual_mask;
    // The surface takes the video's frame size, but a snapshot zone showing its fallback keeps
    // that picture's own size.
    if (config.hq_video && s.m_bVideoOpen && s.m_pVideo && (zone != MediaZone::Snap || from_file)) {
        load.fixed_width = s.m_pVideo->FrameWidth();
        load.fixed_height = s.m_pVideo->FrameHeight();
    }
    if (r.item) {
        load.frame_around = r.item->m_nFrameAround;
        load.frame_color = static_cast<std::uint32_t>(r.item->m_nFrameColor);
        load.frame_width = r.item->m_nFrameWidth;
        // A negative value is what switches the mask on here; a mask file that does not exist is
        // left out of the load.
        if (r.item->m_nUseImageMask < 0) {
            const std::string mask = folders.layout + r.item->m_strImageMaskFileName;
            if (sink.FileExists(mask)) load.mask_file = mask;
        }
    }
    std::unique_ptr<IListPicture> picture = sink.LoadPicture(load);
    if (zone == MediaZone::Snap && r.item && r.item->m_nFrameAround != 0 && s.m_bVideoOpen) {
        // Paints the whole picture in the frame colour. DrawPicture later copies the video in by
        // the frame's width on each side, so the border keeps this colour.
        picture->Fill(static_cast<std::uint32_t>(r.item->m_nFrameColor));
    }
    const ListPlace rect{r.x, r.y, r.width, r.height};
    // Fallback pictures of the snapshot and marquee zones fill the whole rectangle; those of the
    // custom zones are still fitted when the ratio is kept.
    const bool fit = config.keep_ratio && !(!from_file && (zone == MediaZone::Snap || zone == MediaZone::Marquee));
    s.m_Place = fit ? FitKeepingRatio(picture->NaturalWidth(), picture->NaturalHeight(), rect) : rect;
    s.m_bFallback = !from_file;
    s.m_pPicture = std::move(picture);
}

void CZoneMedia::DrawPicture(MediaZone zone, ZoneMediaState& s, const ZoneMediaRequest& r, const ZoneConfig& config) {
    // Resolve has built a picture by now, and LoadPicture never gives null, so the pointer can be
    // dereferenced.
    IListPicture& picture = *s.m_pPicture;
    if (s.m_bVideoOpen && s.m_pVideo) {
        const int inset = zone == MediaZone::Snap && r.item && r.item->m_nFrameAround != 0 ? r.item->m_nFrameWidth : 0;
        picture.TakeVideoFrame(*s.m_pVideo, inset);
    }
    const ListPlace rect{r.x, r.y, r.width, r.height};
    // m_Place dates from the frame that built the picture. An item that moves needs its place
    // worked out from the current rectangle, which the marquee does on each draw and the other
    // zones do when r.replace is set.
    ListPlace place = s.m_Place;
    if (zone == MediaZone::Marquee) {
        place = !s.m_bFallback && config.keep_ratio
                    ? FitKeepingRatio(picture.NaturalWidth(), picture.NaturalHeight(), rect)
                    : rect;
    } else if (r.replace) {
        place = config.keep_ratio ? FitKeepingRatio(picture.NaturalWidth(), picture.NaturalHeight(), rect) : rect;
    }
    const ZoneFlags& flags = g_aZoneFlags[Index(zone)];
    picture.Draw(place, r.alpha, static_cast<float>(r.angle), flags.mirrored, flags.flipped);
}

void ResolveSnapMedia(const ZoneMediaRequest& request) { g_ZoneMedia.Resolve(MediaZone::Snap, request); }
void ResolveMarqueeMedia(const ZoneMediaRequest& request) { g_ZoneMedia.Resolve(MediaZone::Marquee, request); }
void ResolveCustom1Media(const ZoneMediaRequest& request) { g_ZoneMedia.Resolve(MediaZone::Custom1, request); }
void ResolveCustom2Media(const ZoneMediaRequest& request) { g_ZoneMedia.Resolve(MediaZone::Custom2, request); }

namespace {

constexpr int kTypeSnap = 0;
constexpr int kTypeMarquee = 3;
constexpr int kTypeCustom0 = 5;
constexpr int kTypeCustom1 = 6;
constexpr int kTypeCustom2 = 7;
constexpr int kTypeCustom3 = 8;
constexpr int kTypeCustom4 = 9;
// First of seven consecutive types, as are the scroll text and reflection values below: 18 to 24,
// 25 to 31 and 32 to 38.
constexpr int kTypeImage1 = 18;
constexpr int kTypeScrollText1 = 25;
constexpr int kTypeReflection1 = 32;

// Any value other than 1, 2 or 3 counts as the second exit; there is no error result.
TrajectoryKind KindOf(int kind) {
    switch (kind) {
    case 1: return TrajectoryKind::Enter;
    case 2: return TrajectoryKind::Exit;
    case 3: return TrajectoryKind::Enter2;
    default: return TrajectoryKind::Exit2;
    }
}

// The picture-item sprite of TYPE, or null for a type that draws nothing here.
CSprite* PictureItemSprite(int type) {
    if (type == kTypeCustom0) return &g_aLayoutSprites[0];
    if (type == kTypeCustom3) return &g_aLayoutSprites[1];
    if (type == kTypeCustom4) return &g_aLayoutSprites[2];
    // Images take sprites 5 to 11 and reflections 12 to 18 of the same array: type 20 gives 5 + 20
    // - 18 = 7, type 33 gives 13.
    if (type >= kTypeImage1 && type < kTypeImage1 + 7) return &g_aLayoutSprites[static_cast<std::size_t>(5 + type - kTypeImage1)];
    if (type >= kTypeScrollText1 && type < kTypeScrollText1 + 7) {
        return &g_aScrollTextSprites[static_cast<std::size_t>(type - kTypeScrollText1)];
    }
    if (type >= kTypeReflection1 && type < kTypeReflection1 + 7) {
        return &g_aLayoutSprites[static_cast<std::size_t>(12 + type - kTypeReflection1)];
    }
    return nullptr;
}

}  // namespace

void AssignZoneMedia(int kind, int type, int step, const CLayoutItem& stored, bool active, const std::string& key) {
    ListPlace place{stored.m_nLeft, stored.m_nTop, stored.m_nWidth, stored.m_nHeight};
    int value = 0;
    const TrajectoryKind k = KindOf(kind);
    // Step 0, and any step of an empty trajectory, is the item's own place.
    if (step != 0 && stored.TrajectoryPointCount(k) > 0) {
        // Points, sizes and values are each wrapped by their own length, as the lists need not be
        // equally long. Without sizes the item keeps its own size; without values the angle is 0.
        const LayoutPoint point = stored.TrajectoryPoints(k)[WrapTrajectoryIndex(step, stored.TrajectoryPoints(k).size())];
        place.x = point.x;
        place.y = point.y;
        const auto& sizes = stored.TrajectorySizes(k);
        if (!sizes.empty()) {
            const LayoutSize size = sizes[WrapTrajectoryIndex(step, sizes.size())];
            place.width = size.cx;
            place.height = size.cy;
        }
        const auto& values = stored.TrajectoryValues(k);
        if (!values.empty()) value = values[WrapTrajectoryIndex(step, values.size())];
    }
    ZoneMediaRequest request;
    request.key = key;
    request.missing_name = stored.m_strImageFileName;
    request.x = place.x;
    request.y = place.y;
    request.width = place.width;
    request.height = place.height;
    request.alpha = stored.m_nAlpha;
    // Borrowed for the length of the call: Resolve reads the item while building and drawing but
    // does not keep the pointer.
    request.item = &stored;
    request.replace = true;
    request.angle = value;
    switch (type) {
    case kTypeSnap:
        request.folder = g_Config.m_strSnapDir;
        ResolveSnapMedia(request);
        return;
    case kTypeMarquee:
        request.folder = g_Config.m_strMarqueeDir;
        request.replace = false;
        ResolveMarqueeMedia(request);
        return;
    case kTypeCustom1:
        request.folder = g_Config.m_strCustomDir1;
        ResolveCustom1Media(request);
        return;
    case kTypeCustom2:
        request.folder = g_Config.m_strCustomDir2;
        ResolveCustom2Media(request);
        return;
    default:
        if (CSprite* sprite = PictureItemSprite(type)) {
            DrawImageWithAlpha(*sprite, stored, place.x, place.y, place.width, place.height, active, value);
        }
        return;
    }
}

void AssignAllZoneMediaTo(CLayoutItem& stored, const CLayoutItem& item, bool active, std::uint32_t now,
                          const std::string& key, int type) {
    // Returns before any trajectory is touched, so a movement under way keeps its index while
    // media are hidden.
    if (!g_bShowGameMedia) return;
    struct Row {
        int kind;
        bool holds;
        std::int32_t use;
        // The reference members point into the stored item, so writing through a row advances the
        // item itself. The holds member is a plain value, settled when the rows are built.
        bool& moving;
        std::int32_t& last_tick;
        std::int32_t delay;
        std::int32_t& index;
        bool exit;
    };
    const int phase = g_nMovePhase;
    // A row holds when its phase is current or its movement has already begun, so a movement
    // finishes even if the phase moves on. An exit does not start by phase while the matching
    // enter is still moving.
    Row rows[] = {
        {1, phase == 1 || stored.m_bEnterItemMoving, stored.m_nUseTrajectoryEnterItem, stored.m_bEnterItemMoving,
         stored.m_nTrajectoryLastTickEnterItem, stored.m_nTrajectoryDelayEnterItem, stored.m_nTrajectoryIndexEnterItem,
         false},
        {2, (phase == 3 && !stored.m_bEnterItemMoving) || stored.m_bExitItemMoving, stored.m_nUseTrajectoryExitItem,
         stored.m_bExitItemMoving, stored.m_nTrajectoryLastTickExitItem, stored.m_nTrajectoryDelayExitItem,
         stored.m_nTrajectoryIndexExitItem, true},
        {3, phase == 2 || stored.m_bEnterItem2Moving, stored.m_nUseTrajectoryEnterItem2, stored.m_bEnterItem2Moving,
         stored.m_nTrajectoryLastTickEnterItem2, stored.m_nTrajectoryDelayEnterItem2,
         stored.m_nTrajectoryIndexEnterItem2, false},
        {4, (phase == 4 && !stored.m_bEnterItem2Moving) || stored.m_bExitItem2Moving, stored.m_nUseTrajectoryExitItem2,
         stored.m_bExitItem2Moving, stored.m_nTrajectoryLastTickExitItem2, stored.m_nTrajectoryDelayExitItem2,
         stored.m_nTrajectoryIndexExitItem2, true},
    };
    for (Row& row : rows) {
        if (!active || !row.holds) continue;
        // A held movement that is switched off ends the search: later rows are not tried and the
        // item is drawn at its own place below.
        if (row.use == 0) break;
        row.moving = true;
        const TrajectoryKind kind = KindOf(row.kind);
        const std::size_t count = stored.TrajectoryPointCount(kind);
        // At most one step is taken per frame, and the tick is set to now, so a late frame is not
        // caught up by skipping points.
        if (TickDelayPassed(now, static_cast<std::uint32_t>(row.last_tick), static_cast<std::uint32_t>(row.delay))) {
            row.last_tick = static_cast<std::int32_t>(now);
            row.index = StepTrajectoryIndex(row.index, count, true);
        }
        const int step = row.index;
        // Enter movements show the game from before the change, exit movements the new one.
        // Resolving the snapshot with the old key writes that same key back, so it lasts through
        // the movement.
        AssignZoneMedia(row.kind, type, step, stored, active, row.exit ? key : g_strLoadedSnapKey);
        // The last point ends the movement; a movement without points ends at once.
        if (count == 0 || static_cast<std::size_t>(step) + 1 >= count) {
            row.moving = false;
            row.index = 0;
            // The phase is shared by all items, and -1 matches no row. Other items still on their
            // way out continue through their own moving flags.
            if (row.exit) g_nMovePhase = -1;
        }
        return;
    }
    (void)item;
    // Step 0 ignores the trajectory, so the kind passed here has no effect.
    AssignZoneMedia(1, type, 0, stored, active, key);
}

void AssignAllZoneMedia(const CLayoutItem& item, int draw_index, bool active, std::uint32_t now,
                        const std::string& key, int type) {
    auto& order = g_Config.m_aDrawOrder;
    if (draw_index < 0 || static_cast<std::size_t>(draw_index) >= order.size()) {
        // The item is const but a movement writes to its item, so a copy takes those writes and
        // they end with this call.
        CLayoutItem copy = item;
        AssignAllZoneMediaTo(copy, item, active, now, key, type);
        return;
    }
    // Works on the draw-order entry itself, which is what carries the index, tick and moving flags
    // from one frame to the next.
    AssignAllZoneMediaTo(order[static_cast<std::size_t>(draw_index)], item, active, now, key, type);
}
