/*
 * Carries out what activating a screen and starting a session ask of the display, the lists, the
 * players and the launcher. Most methods forward to a free function of the same name, with :: to
 * avoid calling themselves. Running a program goes through the launcher and needs the queue given
 * to SetQueue, while the optional commands do not.
 */
#include "frontend/core/program_screen_host.h"

#include <chrono>
#include <thread>

#include "frontend/core/front_end_config.h"
#include "frontend/core/layout_loading.h"
#include "frontend/core/external_commands.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/program_launch.h"
#include "frontend/core/program_layout_lists.h"
#include "frontend/core/ui_sounds.h"
#include "frontend/display/avi_player.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/video_stream.h"
#include "frontend/lists/chooser_lists.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_cache.h"
#include "frontend/lists/list_views.h"
#include "frontend/lists/zone_media.h"

// Page flipping stands for exclusive mode: the launcher's display code sets it to 1 for exclusive
// and 0 for windowed.
bool CProgramScreenHost::DisplayIsExclusive() { return g_DxDisplay.m_bPageFlip != 0; }

bool CProgramScreenHost::ReinitWindowedDisplay() {
    // The old display goes first, so when Init fails the result is false and no earlier display is
    // left to return to. There is a single attempt here.
    g_DxDisplay.ReleaseAll();
    g_DxDisplay.SetRenderSize(g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
    return g_DxDisplay.Init(g_Config.m_nResolutionX, g_Config.m_nResolutionY, 16, kCoopNormal | kCoopNoWindowChanges) == 1;
}

void CProgramScreenHost::ApplyVideoSettings() {
    g_DxDisplay.m_bMirrorScreen = g_Config.m_bMirrorScreen == "YES" ? 1 : 0;
    const bool sound = g_Config.m_bVideoSound == "YES";
    // Just these three slots follow the setting; the others keep their sound state. Anything but
    // the exact text YES switches sound off.
    for (const std::size_t slot : {8u, 9u, 10u}) g_aVideoStreams[slot].SetSound(sound);
}

void CProgramScreenHost::RunExternalProgram(const std::string& command_line) {
    // A null queue means the request is dropped silently; otherwise asking for the launcher also
    // binds it to this queue.
    if (m_pQueue != nullptr) ProgramLauncher(*m_pQueue).RunExternalProgram(command_line);
}

void CProgramScreenHost::SetGpWizBoardsToFrontEndMode() { ProgramCommands().SetGpWizBoards(g_Config.m_nGpWizFrontEndMode); }

void CProgramScreenHost::RunLoadConfigCommand(const std::string& name) {
    ProgramCommands().Run(OptionalCommand::LoadConfig, name);
}

void CProgramScreenHost::DeleteZoneMediaSprites() { g_ZoneMedia.ResetPictures(); }

void CProgramScreenHost::PlayUiSound(const std::string& name) { ::PlayUiSound(name); }

void CProgramScreenHost::StopAllVideoStreams() { ::StopAllVideoStreams(); }

bool CProgramScreenHost::BackgroundPlaying() { return ::IsBackgroundVideoPlaying(); }

void CProgramScreenHost::StopBackgroundMusic() { ::StopBackgroundVideo(); }

void CProgramScreenHost::StartBackgroundMusic(const std::string& file, bool loop) {
    ::KeepBackgroundVideoLooping(file);
    // Repeat is set explicitly in both cases, so the choice made for an earlier file does not
    // carry over.
    if (loop) ::EnableBackgroundVideoRepeat();
    else ::DisableBackgroundVideoRepeat();
}

void CProgramScreenHost::BuildSaverImageList() { ::BuildSaverImageList(); }

void CProgramScreenHost::LoadListPos() { ::LoadListPos(); }

void CProgramScreenHost::SleepMs(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}


void CProgramScreenHost::LoadItemLayout(bool keep_game_list) {
    // Lives for this one call, so the loader must not keep a reference to it.
    CProgramLayoutLists lists;
    ::LoadItemLayout(lists, keep_game_list);
}

void CProgramScreenHost::LoadClassicLayout() {
    CProgramLayoutLists lists;
    ::LoadClassicLayout(lists);
}
