// The running program's answers to the screen renderer: the game list and the widget in use, the
// video slots, the ready flags and the screen capture; the parts still to come (per-game media,
// scripts, credits line, filter keyboard) answer nothing yet.
#pragma once

#include "frontend/display/render_services.h"

class CProgramRenderServices : public CNoRenderServices {
public:
    int GameCount() override;
    std::string GameName(int index) override;
    ListSelection Selection(GameListWidget widget) override;
    void DrawTextList(TextListDraw how) override;
    void DrawMarqueeList(const std::string& picture_folder, const std::string& layout_folder) override;
    void DrawPictureList(const std::string& picture_folder, const std::string& layout_folder,
                         const std::string& image_file_name) override;
    ILayoutListWidgets* LayoutListWidgets() override;
    void ResolveZoneMedia(MediaZone zone, const ZoneMediaRequest& request) override;
    void AssignAllZoneMedia(const CLayoutItem& item, int index, bool shown, std::uint32_t now, const std::string& key,
                            int type) override;
    bool LoadLayoutIntroVideo() override;
    std::string ReadInfoKeyValues(const std::string& path) override;
    bool DrawVideoFrame(int slot, nivora::video::Surface& dst, const nivora::video::Rect& dst_rect) override;
    bool PluginReady(int slot) override;
    void SaveDesktopPreview() override;
};
