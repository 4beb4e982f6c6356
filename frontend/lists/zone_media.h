// Per-game media of the four media zones (snapshot, marquee, custom 1, custom 2): the selected
// game's picture from the zone's folder (or its clone parent's, or the first picture of a numbered
// series), a fallback picture of the layout folder, and in the snapshot and custom zones the
// game's video played into the picture; the zone items' enter and exit movements while the
// selection changes.
//
// A zone resolves its media only when what it is asked to show changes (the key, a folder or the
// fallback): files are tested and pictures loaded on that frame alone, every other frame blits.
// Tick differences are unsigned, so the 32-bit wrap of the clock changes nothing. UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/display/render_services.h"
#include "frontend/lists/text_list_sink.h"

class CLayoutItem;

// The per-zone switches that the item layout copies from each zone's item.
struct ZoneFlags {
    bool use_transparent_color = false;
    bool flipped = false;
    bool mirrored = false;
    bool gradual_mask = false;
};
extern std::array<ZoneFlags, 4> g_aZoneFlags;  // by MediaZone

// What a zone frame reads of the configuration.
struct ZoneConfig {
    std::string snap_extension = "PNG";
    std::string video_extension = "AVI";
    bool keep_ratio = false;
    std::int32_t video_delay_ms = 0;
    bool hq_video = false;  // USEHQVIDEO, USEHQVIDEO1, USEHQVIDEO2 of the zone
    std::uint32_t transparent_color = 0;
    int orientation = 1;
    std::string video_folder;   // SNAPVIDEODIR, CUSTOM1VIDEODIR, CUSTOM2VIDEODIR
    std::string layout_folder;  // TEMPLATEDIR
};

// The three folders a zone works with.
struct ZoneFolders {
    std::string picture, video, layout;
    friend bool operator==(const ZoneFolders&, const ZoneFolders&) = default;
};

// What the zones ask of the front end around them.
class IZoneMediaHost {
public:
    virtual ~IZoneMediaHost() = default;
    virtual IListDrawSink& Sink() = 0;
    virtual std::uint32_t Now() = 0;
    virtual bool GameRunning() = 0;
    virtual ZoneConfig Config(MediaZone zone) = 0;
    // The clone parent of NAME (a game name without extension); "" when it has none or the clone
    // list was not loaded.
    virtual std::string CloneParent(std::string_view name) = 0;
    // With an enhanced list, the folders of the selected entry's own configuration; nullopt
    // otherwise.
    virtual std::optional<ZoneFolders> EntryFolders(MediaZone zone) = 0;
    // True once after the front end released the zone's video player (the zone opens it again).
    virtual bool TakeVideoStopped(MediaZone zone) = 0;
    virtual void SetVideoOpen(MediaZone zone, bool open) = 0;
};

// The program's host: g_Config, g_CloneList, the list widget in use and g_GameList, the video
// slots 8 to 10 and the platform clock.
IZoneMediaHost& ProgramZoneMediaHost();

// KEEPRATIO fitting: the picture's natural size fitted into the rectangle with its aspect kept and
// centred in it, each value truncated toward zero.
ListPlace FitKeepingRatio(int natural_width, int natural_height, const ListPlace& rect);

// The video of a media name: FOLDER + the name up to its last "." + "." + EXTENSION.
std::string ZoneVideoPath(const std::string& folder, std::string_view name, std::string_view extension);

// One zone's state, kept for the whole run.
struct ZoneMediaState {
    std::string m_strLastName;  // the media name the picture was built for
    std::unique_ptr<IListPicture> m_pPicture;
    bool m_bFallback = false;  // the picture is the layout's fallback
    ListPlace m_Place;         // where the picture was placed when built
    std::string m_strLastVideoName;
    bool m_bVideoOpen = false;
    bool m_bVideoPending = false;
    std::unique_ptr<IListVideo> m_pVideo;
    std::uint32_t m_dwChangeTick = 0;
    // What the last resolution was made for, and its results.
    std::string m_strResolvedFor;
    std::string m_strName;
    std::string m_strPicturePath;
    bool m_bPictureExists = false;
};

class CZoneMedia {
public:
    explicit CZoneMedia(IZoneMediaHost* host = nullptr) : m_pHost(host) {}
    void SetHost(IZoneMediaHost* host) { m_pHost = host; }

    // One frame of ZONE (ResolveSnapMedia and its siblings).
    void Resolve(MediaZone zone, const ZoneMediaRequest& request);
    // The name under which the zone looks for the game's media (clone parent when the game has no
    // file of its own).
    std::string ResolveMediaName(const std::string& folder, const std::string& file_name);

    // Destroys the four pictures and forgets every resolution (a new screen, layout or list), so
    // each zone builds its picture again on its next frame.
    void ResetPictures();
    // Releases the zones' videos; each is chosen again on a later frame.
    void ReleaseVideos();

    // The game whose media the snapshot zone shows (its video name), and forgetting it (the
    // return from a game), so the snapshot video is chosen again.
    const std::string& ShownGame() const { return m_aStates[0].m_strLastVideoName; }
    void ForgetShownGame() { m_aStates[0].m_strLastVideoName.clear(); }

    ZoneMediaState& State(MediaZone zone) { return m_aStates[static_cast<std::size_t>(zone)]; }

private:
    IZoneMediaHost& Host() { return m_pHost ? *m_pHost : ProgramZoneMediaHost(); }
    void ChooseVideo(MediaZone zone, ZoneMediaState& s, const ZoneConfig& config, const ZoneFolders& folders);
    void BuildPicture(MediaZone zone, ZoneMediaState& s, const ZoneMediaRequest& r, const ZoneConfig& config,
                      const ZoneFolders& folders);
    void DrawPicture(MediaZone zone, ZoneMediaState& s, const ZoneMediaRequest& r, const ZoneConfig& config);

    IZoneMediaHost* m_pHost = nullptr;
    std::array<ZoneMediaState, 4> m_aStates;
};

// The zones of the program. Never destroyed: its videos play in the front end's video slots, which
// may be gone by the time the program's statics are torn down.
extern CZoneMedia& g_ZoneMedia;

// The key the snapshot zone last showed (the media shown before a move).
extern std::string g_strLoadedSnapKey;

// The zone resolvers as the renderers call them.
void ResolveSnapMedia(const ZoneMediaRequest& request);
void ResolveMarqueeMedia(const ZoneMediaRequest& request);
void ResolveCustom1Media(const ZoneMediaRequest& request);
void ResolveCustom2Media(const ZoneMediaRequest& request);

// Draws item TYPE (a zone, or a picture item) at step STEP of trajectory KIND (1 enter, 2 exit, 3
// enter 2, 4 exit 2) of STORED (the item in the draw order); step 0 is the item's own rectangle.
void AssignZoneMedia(int kind, int type, int step, const CLayoutItem& stored, bool active, const std::string& key);
// One frame of a zone item with enter or exit movements. DRAW_INDEX is its place in
// g_Config.m_aDrawOrder (an index outside it draws ITEM at its own place); NOW the frame's tick.
void AssignAllZoneMedia(const CLayoutItem& item, int draw_index, bool active, std::uint32_t now,
                        const std::string& key, int type);
// The same on a stored item given directly (tests and the function above).
void AssignAllZoneMediaTo(CLayoutItem& stored, const CLayoutItem& item, bool active, std::uint32_t now,
                          const std::string& key, int type);

// True when (NOW - LAST) > DELAY in 32-bit unsigned arithmetic.
constexpr bool TickDelayPassed(std::uint32_t now, std::uint32_t last, std::uint32_t delay) {
    return now - last > delay;
}
