// The zones' program host: the configuration record, the clone list, the enhanced entry of the
// list widget in use and the media code's video flags.
#include <unordered_map>

#include "frontend/core/config_loading.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/key_value_table.h"
#include "frontend/display/video_stream.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_widget.h"
#include "frontend/lists/zone_media.h"
#include "platform/system/system.h"

namespace {

bool* VideoOpenFlag(MediaZone zone) {
    switch (zone) {
    case MediaZone::Snap: return &g_bSnapVideoOpen;
    case MediaZone::Custom1: return &g_bCustom1VideoOpen;
    case MediaZone::Custom2: return &g_bCustom2VideoOpen;
    default: return nullptr;
    }
}

bool* VideoStoppedFlag(MediaZone zone) {
    switch (zone) {
    case MediaZone::Snap: return &g_bSnapVideoStopped;
    case MediaZone::Custom1: return &g_bCustom1VideoStopped;
    case MediaZone::Custom2: return &g_bCustom2VideoStopped;
    default: return nullptr;
    }
}

class CProgramZoneMediaHost : public IZoneMediaHost {
public:
    IListDrawSink& Sink() override { return DisplayListSink(); }
    std::uint32_t Now() override { return nivora::sys::TickCount(); }
    bool GameRunning() override { return g_bGameRunning.load(); }
    ZoneConfig Config(MediaZone zone) override {
        const CFrontEndConfig& c = g_Config;
        ZoneConfig z;
        z.snap_extension = c.m_strSnapExtension;
        z.video_extension = c.m_strVideoExtension;
        z.keep_ratio = c.m_bKeepRatio == "YES";
        z.video_delay_ms = c.m_nVideoDelay;
        z.transparent_color = static_cast<std::uint32_t>(c.m_nTransparentColor);
        z.orientation = c.m_nOrientation;
        z.layout_folder = c.m_strLayoutDir;
        switch (zone) {
        case MediaZone::Snap:
            z.hq_video = c.m_bUseHqVideo == "YES";
            z.video_folder = c.m_strSnapVideoDir;
            break;
        case MediaZone::Custom1:
            z.hq_video = c.m_bUseHqVideo1 == "YES";
            z.video_folder = c.m_strCustom1VideoDir;
            break;
        case MediaZone::Custom2:
            z.hq_video = c.m_bUseHqVideo2 == "YES";
            z.video_folder = c.m_strCustom2VideoDir;
            break;
        default: break;
        }
        return z;
    }
    std::string CloneParent(std::string_view name) override {
        if (!g_bCloneListLoaded) return {};
        std::string parent = g_CloneList.Lookup(name);
        return parent == "NOT_FOUND" ? std::string() : parent;
    }
    std::optional<ZoneFolders> EntryFolders(MediaZone zone) override {
        if (g_Config.m_bUseEnhanceList != "YES") return std::nullopt;
        static constexpr const char* kPictureKey[4] = {"SNAPDIR", "MARQUEEDIR", "CUSTOMDIR1", "CUSTOMDIR2"};
        static constexpr const char* kVideoKey[4] = {"SNAPVIDEODIR", "", "CUSTOM1VIDEODIR", "CUSTOM2VIDEODIR"};
        const std::string config = SelectedEntryConfig();
        const auto z = static_cast<std::size_t>(zone);
        return ZoneFolders{Folder(config, kPictureKey[z]), Folder(config, kVideoKey[z]), Folder(config, "TEMPLATEDIR")};
    }
    bool TakeVideoStopped(MediaZone zone) override {
        bool* flag = VideoStoppedFlag(zone);
        if (!flag || !*flag) return false;
        *flag = false;
        return true;
    }
    void SetVideoOpen(MediaZone zone, bool open) override {
        if (bool* flag = VideoOpenFlag(zone)) *flag = open;
    }

private:
    // The configuration of the selected entry; every index is kept inside the list.
    static std::string SelectedEntryConfig() {
        const IListWidget* widget = ActiveListWidget();
        if (!widget || g_GameList.IsEmpty()) return {};
        const long long index = static_cast<long long>(widget->GetTop()) + widget->GetSelectedRow();
        const long long last = g_GameList.GetCount() - 1;
        return g_GameList.GetAt(static_cast<int>(index < 0 ? 0 : (index > last ? last : index))).m_strEnhancedConfig;
    }
    // KEY of CONFIG plus "\" ("\" when either is missing), read once per file and key.
    std::string Folder(const std::string& config, const char* key) {
        if (*key == '\0' || config.empty()) return "\\";
        auto& values = m_Values[config];
        const auto it = values.find(key);
        if (it != values.end()) return it->second;
        std::string folder = g_Config.ReadNamedValue(config, key) + "\\";
        values.emplace(key, folder);
        return folder;
    }

    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> m_Values;
};

}  // namespace

IZoneMediaHost& ProgramZoneMediaHost() {
    static CProgramZoneMediaHost host;
    return host;
}
