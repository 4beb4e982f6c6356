// The run-time state shared by the main loop, the window procedure and the input mapping.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "frontend/core/game_process.h"

// The window timer that ends an attract-mode game.
inline constexpr std::uint32_t kAttractTimerId = 240272;
// The window command that destroys the window.
inline constexpr std::uint32_t kCommandDestroyWindow = 105;

struct HotZoneRect {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Written by the UI thread and the game watcher.
extern std::atomic<bool> g_bFrontEndActive;
extern std::atomic<bool> g_bGameRunning;
extern std::atomic<bool> g_bScreenSaverActive;
extern CGameProcessRecord g_GameProcessInfo;

// UI thread only.
extern bool g_bScreenSaverStarted;
extern std::uint32_t g_dwLastSaverTextTick;
extern int g_nFrameCount;
extern std::uint32_t g_dwLastFpsTick;
extern bool g_bJukeboxStartPlaylist;
extern bool g_bLayoutMusicRestart;

extern bool g_bLaunchAllowed;
extern int g_nKeyRepeatCount;
extern bool g_bShowGameMedia;
extern bool g_bLayoutHasSubFolders;
extern int g_nMovePhase;
extern bool g_bChooserKeys;
extern bool g_bGameInfoKeys;
extern bool g_bExitPasswordMode;
extern bool g_bChooserOpen;
// The scripts and plug-ins are told nothing of the list (a fixed-key layout whose every game was
// excluded); the next list build clears it.
extern bool g_bScriptsSuspended;
// The open chooser's kind (1 configurations, 2 information files).
extern std::int32_t g_nChooserKind;
extern bool g_bGameInfoMode;
extern bool g_bFilterMode;
extern bool g_bFavoritesMode;
extern bool g_bBackgroundVideoPaused;
extern bool g_bMouseDeviceOpen;
extern std::uint32_t g_dwLastCoinTick;
extern std::array<HotZoneRect, 7> g_aHotZoneRects;
extern std::array<std::string, 7> g_aHotZoneActions;
