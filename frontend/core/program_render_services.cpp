/*
 * Answers the screen renderer's questions from the global game list, list widgets, video slots and
 * ready flags. Nothing is cached here, so each answer reflects the globals at the moment of the
 * call, and positions or slots out of range give an empty or false result instead of reaching into
 * an array.
 */
#include "frontend/core/program_render_services.h"

#include "frontend/core/preview_capture.h"
#include "frontend/core/startup.h"
#include "frontend/display/video_stream.h"
#include "frontend/lists/chooser_lists.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_views.h"
#include "frontend/lists/list_widget.h"

int CProgramRenderServices::GameCount() { return static_cast<int>(g_aGameNames.size()); }

std::string CProgramRenderServices::GameName(int index) {
    if (index < 0 || index >= GameCount()) return {};
    return g_aGameNames[static_cast<std::size_t>(index)];
}

ListSelection CProgramRenderServices::Selection(GameListWidget widget) {
    const IListWidget* list = widget == GameListWidget::Marquee ? MarqueeListWidget() : GameTextListWidget();
    ListSelection selection;
    if (list == nullptr) return selection;
    selection.key = list->GetSelectedKey();
    // List position is the first visible entry plus the row within the view: top 20 and row 3 give
    // 23. The title is filled in only with a non-empty key and a position inside the list.
    selection.index = list->GetTop() + list->GetSelectedRow();
    if (!selection.key.empty() && selection.index >= 0 && selection.index < g_GameList.GetCount())
        selection.title = GameTitle(g_GameList.Entries()[static_cast<std::size_t>(selection.index)]);
    return selection;
}

std::string CProgramRenderServices::ReadInfoKeyValues(const std::string& path) { return ::ReadInfoKeyValues(path); }

bool CProgramRenderServices::DrawVideoFrame(int slot, nivora::video::Surface& dst, const nivora::video::Rect& dst_rect) {
    // Checked before the cast, which would turn a negative slot into a huge index.
    if (slot < 0 || slot >= kVideoStreamCount) return false;
    return g_aVideoStreams[static_cast<std::size_t>(slot)].DrawFrame(dst_rect, &dst) == DxResult::Ok;
}

bool CProgramRenderServices::PluginReady(int slot) {
    return slot >= 0 && slot < static_cast<int>(g_PluginReady.size()) && g_PluginReady[static_cast<std::size_t>(slot)];
}

void CProgramRenderServices::SaveDesktopPreview() { SaveScreenCapture(); }
