// The front end's long-lived objects, defined in one place so that they are built in this order
// and destroyed in the reverse one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/core/front_end_config.h"
#include "frontend/core/key_value_table.h"
#include "frontend/core/startup.h"

std::string g_strPreviewLayoutPath;
std::string g_strStartConfigArg;
std::vector<std::string> g_ConfigHistory;

CFrontEndConfig g_Config("Nivora.cfg");
CKeyValueTable g_FullNames;
CKeyValueTable g_TransTable;
CKeyValueTable g_CloneList;
CKeyValueTable g_LayoutMap;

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
