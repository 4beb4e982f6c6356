#include "frontend/program/program_screen_host.h"

#include "frontend/core/display_control.h"
#include "frontend/core/external_commands.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/layout_loading.h"
#include "frontend/core/lights.h"
#include "frontend/core/music_player.h"
#include "frontend/core/overlay_screens.h"
#include "frontend/core/plugin_events.h"
#include "frontend/core/startup.h"
#include "frontend/core/ui_sound_player.h"
#include "frontend/core/video_slots.h"
#include "frontend/display/dx_display.h"
#include "frontend/lists/chooser_lists.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_cache.h"
#include "frontend/lists/zone_media.h"
#include "frontend/program/program_launch.h"
#include "frontend/program/program_layout_lists.h"
#include "frontend/scripting/config_script.h"

bool CProgramScreenHost::AskAccessPassword(const std::string& password) {
    return m_Parts.overlay.AskAccessPassword(password);
}
void CProgramScreenHost::ShowPleaseWait() { m_Parts.overlay.ShowPleaseWait(); }

void CProgramScreenHost::RunExternalProgram(const std::string& command_line) {
    m_Parts.launch.Launcher().RunExternalProgram(command_line);
}

void CProgramScreenHost::ReloadPlugins(const std::string& active_name) { m_Parts.plugins.ReloadPlugins(active_name); }
void CProgramScreenHost::PublishConfigNames() { m_Parts.plugins.PublishConfigNames(); }
void CProgramScreenHost::RaisePluginLoadConfig() { m_Parts.plugins.RaiseLoadConfig(); }
void CProgramScreenHost::StartLights() { m_Parts.lights.Start(); }

void CProgramScreenHost::SetGpWizBoardsToFrontEndMode() {
    m_Parts.launch.Commands().SetGpWizBoards(g_Config.m_nGpWizFrontEndMode);
}

void CProgramScreenHost::RunLoadConfigCommand(const std::string& name) {
    m_Parts.launch.Commands().Run(OptionalCommand::LoadConfig, name);
}

void CProgramScreenHost::ApplyCursor(bool show) {
    if (show && !g_bCursorShown) {
        m_Parts.display.ShowCursor(true);
        g_bCursorShown = true;
    } else if (!show && g_bCursorShown) {
        m_Parts.display.ShowCursor(false);
        g_bCursorShown = false;
    }
    m_Parts.display.UseCrossCursor();
}

bool CProgramScreenHost::DisplayIsExclusive() { return g_DxDisplay.m_bPageFlip != 0; }

bool CProgramScreenHost::ReinitWindowedDisplay() {
    g_DxDisplay.ReleaseAll();
    g_DxDisplay.SetRenderSize(g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
    return g_DxDisplay.Init(g_Config.m_nResolutionX, g_Config.m_nResolutionY, 16, kCoopNormal | kCoopNoWindowChanges) == 1;
}

void CProgramScreenHost::ApplyVideoSettings() { m_Parts.videos.ApplySettings(); }
void CProgramScreenHost::StopAllVideoStreams() { m_Parts.videos.StopAll(); }
bool CProgramScreenHost::BackgroundPlaying() { return m_Parts.music.Playing(); }
void CProgramScreenHost::StopBackgroundMusic() { m_Parts.music.Stop(); }
void CProgramScreenHost::StartBackgroundMusic(const std::string& file, bool loop) { m_Parts.music.Start(file, loop); }
void CProgramScreenHost::PlayUiSound(const std::string& name) { m_Parts.sounds.Play(name); }
void CProgramScreenHost::BuildSaverImageList() { ::BuildSaverImageList(); }
void CProgramScreenHost::LoadListPos() { ::LoadListPos(); }
void CProgramScreenHost::SleepMs(unsigned milliseconds) { m_Parts.display.SleepMs(milliseconds); }

void CProgramScreenHost::DeleteZoneMediaSprites() { g_ZoneMedia.ResetPictures(); }
bool CProgramScreenHost::StartConfigScriptEngine() { return m_Parts.script.StartEngine(); }
bool CProgramScreenHost::ConfigScriptReady() { return m_Parts.script.Ready(); }
void CProgramScreenHost::BindScriptObjects() { m_Parts.script.BindObjects(); }
void CProgramScreenHost::PreprocessConfigScript(const std::string& text) { m_Parts.script.Preprocess(text); }
void CProgramScreenHost::RunOnInitConfig() { m_Parts.script.RunOnInitConfig(); }
bool CProgramScreenHost::ScriptsSuspended() { return g_bScriptsSuspended; }
void CProgramScreenHost::PublishListStateToPlugins() { m_Parts.plugins.PublishListState(); }

void CProgramScreenHost::LoadItemLayout(bool keep_game_list) {
    CProgramLayoutLists lists;
    ::LoadItemLayout(lists, keep_game_list);
}

void CProgramScreenHost::LoadClassicLayout() {
    CProgramLayoutLists lists;
    ::LoadClassicLayout(lists);
}
