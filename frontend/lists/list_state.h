// The flags and values that describe the list on screen, and the file names the list code forms
// from the configuration being shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/lists/str_array.h"

// The user list is shown; positions go to the ".mem.fav" file (defined with the front end's state).
extern bool g_bFavoritesMode;
// Which widget shows the game list (set by the layout loaders).
extern bool g_bMarqueeListMode;
extern bool g_bTextListMode;
// The row a newly shown view selects (the list item's selectionpos).
extern std::int32_t g_nListSelectionPos;
// The last saved list position, kept in memory.
extern std::int32_t g_nLastListRow;
extern std::int32_t g_nLastListTop;
// The first-use notice is on screen for the build under way.
extern bool g_bFirstUseNotice;
// The user list file of the configuration being shown.
extern std::string g_strUserListFile;

// Small lists built by this subsystem.
extern CStrArray g_aExcludedNames;
extern CStrArray g_aSimilarNames;
extern CStrArray g_aVerticalGames;
extern CStrArray g_aSaverImages;
extern CStrArray g_aSaverVideos;
extern CStrArray g_aConfigFiles;
extern CStrArray g_aDatFiles;

// The configuration names the list files are named after: the list caches follow the name given to
// the activation, the position files and the user list the name after the plug-and-play redirection.
std::string CacheConfigName();
std::string ListPosConfigName();
// The configuration being shown is the plug-and-play chooser (its caches are never kept).
bool IsPlugAndPlayChooserConfig();

// Debug output: the text and CR LF; a number as unsigned decimal.
void ListDebugLog(std::string_view text);
void ListDebugLogNumber(std::int32_t value);
