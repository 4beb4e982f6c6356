#include "frontend/lists/list_views.h"

#include <unordered_set>

#include "frontend/core/front_end_config.h"
#include "frontend/core/key_value_table.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_cache.h"
#include "frontend/lists/list_files.h"
#include "frontend/lists/list_host.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_widget.h"
#include "platform/files/files.h"

namespace files = nivora::files;

std::string GameTitle(const CGameEntry& entry) {
    if (g_Config.m_bUseEnhanceList == "YES" && !entry.m_strEnhancedTitle.empty()) return entry.m_strEnhancedTitle;
    std::string title = g_FullNames.Lookup(entry.m_strName);
    return title == "NOT_FOUND" ? entry.m_strName : title;
}

std::string WidgetKey(const CGameEntry& entry) { return entry.m_strName + "." + g_Config.m_strSnapExtension; }

std::string NameOfWidgetKey(std::string_view key) { return NameBeforeLastDot(key); }

std::string SelectedGameName() {
    const IListWidget* widget = ActiveListWidget();
    return widget ? NameOfWidgetKey(widget->GetSelectedKey()) : std::string();
}

int RebuildListView() {
    IListWidget* widget = ActiveListWidget();
    if (!widget) return g_GameList.GetRowCount();
    widget->RemoveAll();
    for (const auto& entry : g_GameList.Entries()) widget->AddItem(WidgetKey(entry), GameTitle(entry));
    if (g_GameList.IsEmpty())
        for (const auto& line : g_GameList.GetPlaceholder()) widget->AddItem("", line);
    return g_GameList.GetRowCount();
}

namespace {

// Puts the widget in use at the view's first row, empty, ready to be refilled.
void ResetWidgetForView() {
    IListWidget* widget = ActiveListWidget();
    if (!widget) return;
    const int row = g_nListSelectionPos >= 0 && g_nListSelectionPos < g_GameList.GetRowCount() ? g_nListSelectionPos : 0;
    widget->RemoveAll();
    if (g_bMarqueeListMode || !widget->IsSelectionFixed()) widget->SetSelectedRow(row);
    widget->SetTop(0);
}

void ShowView(const CGameList& source) {
    g_GameList = source;
    ResetWidgetForView();
    RebuildListView();
}

}  // namespace

void ShowFavoritesList() {
    SaveListPos(ListPosConfigName() + ".mem");
    if (g_FavoriteList.GetRowCount() == 0) return;
    ShowView(g_FavoriteList);
    g_bFavoritesMode = true;
    LoadListPos();
}

void ShowCustomList() { ShowView(g_CustomList); }
void ShowFilteredList() { ShowView(g_FilteredList); }
// Entries carry their extensions, so the copies with extensions are the views themselves.
void CopyFavoritesToView() { ShowFavoritesList(); }
void CopyCustomToView() { ShowCustomList(); }
void CopyFilteredToView() { ShowFilteredList(); }

bool WriteUserListFile(const std::string& path) {
    if (files::WriteFileAtomic(path, FormatUserListText(g_FavoriteList, g_Config.m_bMultiExtension == "YES",
                                                        g_Config.m_strRomExtension)))
        return true;
    ListDebugLog("Can not write " + path);
    return false;
}

void RemoveFromFavorites() {
    IListHost& host = ListHost();
    if (host.IsFilterMode()) {
        host.FilterBackspace();
        return;
    }
    const IListWidget* widget = ActiveListWidget();
    const std::string key = widget ? widget->GetSelectedKey() : std::string();
    if (g_Config.m_bJukeBox == "YES" || g_Config.m_bVideoJukeBox == "YES") {
        if (host.RemoveFromMusicQueue(key) && g_Config.m_bCredits == "YES") host.AddCredit();
        return;
    }
    const std::string name = NameOfWidgetKey(key);
    if (g_Config.m_bUseUserList != "YES" || !g_bFavoritesMode || key.empty()) return;
    const int index = g_FavoriteList.FindName(name);
    if (index < 0) return;
    g_FavoriteList.RemoveAt(index);
    host.PlayUiSound("RemoveFromList.wav");
    g_GameList.Clear();
    if (IListWidget* active = ActiveListWidget()) {
        active->SetSelectedRow(0);
        active->SetTop(0);
    }
    if (g_FavoriteList.IsEmpty()) {
        BuildGameList();
    } else {
        g_GameList = g_FavoriteList;
        RebuildListView();
    }
    WriteUserListFile(g_strUserListFile);
}

bool AddToFavorites(std::string_view key) {
    if (g_bFavoritesMode || g_Config.m_bUseUserList != "YES" || key.empty()) return false;
    const std::string name = NameOfWidgetKey(key);
    const int index = g_GameList.FindName(name);
    if (index < 0 || g_FavoriteList.FindName(name) >= 0) return false;
    const CGameEntry& entry = g_GameList.GetAt(index);
    g_FavoriteList.Add(entry.m_strName, entry.m_strExt);
    ListHost().PlayUiSound("AddToList.wav");
    return WriteUserListFile(g_strUserListFile);
}

std::vector<CGameEntry> FilterEntries(const CGameList& list, std::string_view filter, bool prefix) {
    const std::string wanted = files::ToUpperAscii(filter);
    std::vector<CGameEntry> taken;
    for (const auto& entry : list.Entries()) {
        const std::string title = files::ToUpperAscii(GameTitle(entry));
        if (prefix ? title.compare(0, wanted.size(), wanted) == 0 : title.find(wanted) != std::string::npos)
            taken.push_back(entry);
    }
    return taken;
}

void FilterListByPrefix(const std::string& filter) { g_FilteredList.Assign(FilterEntries(g_GameList, filter, true)); }
void FilterListByContains(const std::string& filter) {
    g_FilteredList.Assign(FilterEntries(g_GameList, filter, false));
}

namespace {

std::string CloneFamily(const std::string& name, bool with_excluded) {
    std::string parent = g_CloneList.Lookup(name);
    if (parent == "NOT_FOUND") parent = name;
    g_aSimilarNames.RemoveAll();
    std::unordered_set<std::string> present;
    for (const auto& entry : g_GameList.Entries()) present.insert(entry.m_strName);
    if (with_excluded)
        for (const auto& excluded : g_aExcludedNames) present.insert(excluded);
    for (int i = 0; i < g_CloneList.GetCount(); ++i)
        if (g_CloneList.GetValue(i) == parent && present.count(files::ToLowerAscii(g_CloneList.GetKey(i))))
            g_aSimilarNames.Add(g_CloneList.GetKey(i));
    return parent;
}

}  // namespace

std::string FindCloneFamily(const std::string& name) { return CloneFamily(name, false); }
std::string FindCloneFamilyWithExcluded(const std::string& name) { return CloneFamily(name, true); }

void LoadVerticalList() {
    const auto lines = files::ReadLines(g_Config.m_strMetadataDir + "VERTICAL_LIST.txt");
    if (!lines) return;
    g_aVerticalGames.RemoveAll();
    for (const auto& line : *lines) g_aVerticalGames.Add(files::ToUpperAscii(line));
}
