#include "frontend/lists/zone_media_entry.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/session_start.h"
#include "frontend/display/video_stream.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_widget.h"
#include "frontend/lists/zone_media.h"
#include "platform/files/files.h"
#include "platform/system/system.h"

EntryConfigResult LoadEntryOriginConfigAt(int index) {
    if (g_Config.m_bUseEnhanceList != "YES") return EntryConfigResult::NotEnhanced;
    if (!IsConfigurationKept()) KeepConfigurationForEntry();
    std::string config;
    // Past the end is the last entry; a negative index (a game not in the list) is no entry.
    if (!g_GameList.IsEmpty() && index >= 0) {
        const int last = g_GameList.GetCount() - 1;
        config = g_GameList.GetAt(index > last ? last : index).m_strEnhancedConfig;
    }
    if (config.empty() || !nivora::files::FileExists(config)) {
        RestoreKeptConfiguration();
        nivora::sys::Trace("\r\nEntry configuration not found: " + config);
        nivora::sys::ShowMessage("Configuration file not found: " + config, "Nivora", nivora::sys::MessageButtons::Ok,
                                 nivora::sys::MessageAnswer::Ok, nivora::sys::MessageIcon::Warning);
        return EntryConfigResult::Missing;
    }
    g_Config.SetFileName(config);
    g_Config.ReadConfigFile();
    return EntryConfigResult::Switched;
}

EntryConfigResult LoadEntryOriginConfig() {
    const IListWidget* widget = ActiveListWidget();
    const int index = widget ? widget->GetTop() + widget->GetSelectedRow() : 0;
    return LoadEntryOriginConfigAt(index);
}

void DrawSaverImage(const std::string& file_name, const std::string& folder, int x, int y, int width, int height,
                    int alpha, IListDrawSink* sink) {
    IListDrawSink& s = sink ? *sink : DisplayListSink();
    const std::string path = folder + file_name;
    if (!s.FileExists(path)) return;
    ListPictureLoad load;
    load.file = path;
    load.orientation = g_Config.m_nOrientation;
    load.color_key = static_cast<std::uint32_t>(g_Config.m_nTransparentColor);
    std::unique_ptr<IListPicture> picture = s.LoadPicture(load);
    ListPlace place{x, y, width, height};
    if (g_Config.m_bScreenSaverKeepRatio == "YES") {
        place = FitKeepingRatio(picture->NaturalWidth(), picture->NaturalHeight(), ListPlace{0, 0, width, height});
    }
    picture->Draw(place, alpha);
}

bool LoadLayoutIntroVideo() {
    const std::string path = g_Config.m_strLayoutDir + "Layout.avi";
    if (!nivora::files::FileExists(path)) return false;
    CVideoStream& stream = g_aVideoStreams[11];
    stream.SetSound(false);
    return stream.Open(path, g_DxDisplay.m_pDD7, g_DxDisplay.m_pDD7) >= 0;
}
