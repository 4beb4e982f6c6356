#include "frontend/lists/start_lists.h"

#include "frontend/lists/chooser_lists.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/list_files.h"
#include "frontend/lists/list_views.h"

bool CStartListServices::BuildPlugAndPlayList() { return ::BuildPlugAndPlayList(); }
void CStartListServices::BuildConfigFileList() { ::BuildConfigFileList(); }
void CStartListServices::BuildDatFileList() { ::BuildDatFileList(); }
void CStartListServices::LoadVerticalList() { ::LoadVerticalList(); }
void CStartListServices::BuildSaverVideoList() { ::BuildSaverVideoList(); }

int CStartListServices::GetGameCount() const { return g_GameList.GetCount(); }

std::string CStartListServices::GetGameName(int index) const {
    const CGameEntry* entry = g_GameList.TryGetAt(index);
    return entry ? entry->m_strName : std::string();
}
