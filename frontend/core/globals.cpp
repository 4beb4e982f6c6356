// The front end's long-lived objects, defined in one place so that they are built in this order
// before the entry runs and destroyed in the reverse order after it returns. Objects whose
// construction is constant (plain values, empty strings and lists) may live beside their owners;
// everything here either runs code when it is built or refers to another object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/core/config_loading.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/key_value_table.h"
#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/layout_item_drawing_objects.h"
#include "frontend/display/video_stream.h"
#include "frontend/lists/game_list.h"
#include "frontend/lists/game_text_list.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/marquee_list.h"
#include "frontend/lists/text_list.h"

// Command line, history and configuration names.
std::string g_strPreviewLayoutPath;
std::string g_strStartConfigArg;
std::string g_strActiveConfigName;
std::vector<std::string> g_ConfigHistory;
std::string g_strListPosConfigName;

// The list widgets, the layout background, click-zone actions, layout sprites, scrolling texts and
// the video slots.
CMarqueeList g_MarqueeList;
COrientedSprite g_LayoutBackground;
CGameTextList g_GameTextList;
CTextList g_ChooserList;
std::array<std::string, 7> g_aHotZoneActions{};
std::array<CSprite, kLayoutSpriteCount> g_aLayoutSprites;
std::array<CScrollText, kScrollTextSpriteCount> g_aScrollTextSprites;
std::array<CVideoStream, kVideoStreamCount> g_aVideoStreams;

// The game lists and the views over them (each view refers to the list defined before it).
CGameList g_GameList;
CGameList g_FavoriteList;
CGameList g_CustomList;
CGameList g_FilteredList;
const CGameListColumn g_aGameNames(g_GameList, &CGameEntry::m_strName);
const CGameListColumn g_aGameExts(g_GameList, &CGameEntry::m_strExt);
const CGameListColumn g_aEnhancedTitles(g_GameList, &CGameEntry::m_strEnhancedTitle);
const CGameListColumn g_aEnhancedConfigs(g_GameList, &CGameEntry::m_strEnhancedConfig);
const CGameListColumn g_aFavoriteNames(g_FavoriteList, &CGameEntry::m_strName);
const CGameListColumn g_aFavoriteExts(g_FavoriteList, &CGameEntry::m_strExt);
const CGameListColumn g_aCustomNames(g_CustomList, &CGameEntry::m_strName);
const CGameListColumn g_aCustomExts(g_CustomList, &CGameEntry::m_strExt);
const CGameListColumn g_aFilteredNames(g_FilteredList, &CGameEntry::m_strName);
const CGameListColumn g_aFilteredExts(g_FilteredList, &CGameEntry::m_strExt);
CStrArray g_aExcludedNames;
CStrArray g_aSimilarNames;
CStrArray g_aConfigFiles;
CStrArray g_aDatFiles;
CStrArray g_aVerticalGames;

// The configuration record (with its built-in defaults) and the four lookup tables.
CFrontEndConfig g_Config("Nivora.cfg");
CKeyValueTable g_FullNames;
CKeyValueTable g_TransTable;
CKeyValueTable g_CloneList;
CKeyValueTable g_LayoutMap;

CStrArray g_aSaverImages;
CStrArray g_aSaverVideos;
std::string g_strUserListFile;

// The display engine: built after the record, destroyed before it.
CDxDisplay g_DxDisplay;

bool g_bStartConfigGiven = false;
bool g_bPreviewMode = false;
std::int32_t g_nPreviewMode = 1;
bool g_bPlugAndPlayMode = false;
bool g_bPlugAndPlayChooser = false;
bool g_bShowingStartWindow = true;
bool g_bCursorShown = true;
bool g_bDisplayStarted = false;
bool g_bStartExclusive = false;
bool g_bIntroAviRunning = false;
std::uint32_t g_dwLastPollTick = 0;
std::uint32_t g_dwLastInputTick = 0;
std::array<bool, 32> g_PluginReady{};
std::array<std::int32_t, kKeyCodeCount> g_KeyCodes = [] {
    std::array<std::int32_t, kKeyCodeCount> codes{};
    codes[kKeyCodeCoin5] = 53;
    codes[kKeyCodeCoin6] = 54;
    return codes;
}();
