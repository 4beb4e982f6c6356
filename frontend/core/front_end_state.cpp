#include "frontend/core/front_end_state.h"

std::atomic<bool> g_bFrontEndActive{false};
std::atomic<bool> g_bGameRunning{false};
std::atomic<bool> g_bScreenSaverActive{false};
CGameProcessRecord g_GameProcessInfo;

bool g_bScreenSaverStarted = false;
std::uint32_t g_dwLastSaverTextTick = 0;
int g_nFrameCount = 0;
std::uint32_t g_dwLastFpsTick = 0;
bool g_bJukeboxStartPlaylist = false;
bool g_bLayoutMusicRestart = false;

bool g_bLaunchAllowed = true;
int g_nKeyRepeatCount = 0;
bool g_bShowGameMedia = true;
bool g_bLayoutHasSubFolders = false;
int g_nMovePhase = -1;
bool g_bChooserKeys = false;
bool g_bGameInfoKeys = false;
bool g_bExitPasswordMode = false;
bool g_bChooserOpen = false;
bool g_bScriptsSuspended = false;
std::int32_t g_nChooserKind = 0;
bool g_bGameInfoMode = false;
bool g_bFilterMode = false;
bool g_bFavoritesMode = false;
bool g_bBackgroundVideoPaused = false;
bool g_bMouseDeviceOpen = false;
std::uint32_t g_dwLastCoinTick = 0;
std::array<HotZoneRect, 7> g_aHotZoneRects{};
