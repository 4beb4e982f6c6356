#include "frontend/program/program_front_end.h"

#include "frontend/core/config_loading.h"
#include "frontend/core/credits.h"
#include "frontend/core/display_control.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/lights.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/music_player.h"
#include "frontend/core/plugin_events.h"
#include "frontend/core/video_slots.h"
#include "frontend/display/avi_player.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/main_screen_paint.h"
#include "frontend/display/oriented_sprite.h"
#include "frontend/display/render_services.h"
#include "frontend/lists/chooser_lists.h"
#include "frontend/lists/game_text_list.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_files.h"
#include "frontend/lists/list_cache.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/list_views.h"
#include "frontend/lists/text_list.h"
#include "frontend/program/program_launch.h"
#include "frontend/scripting/config_script.h"
#include "platform/events/message_queue.h"
#include "platform/keytrap/keytrap.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kAttractTextX = 10;
constexpr std::uint32_t kAttractColourSteps = 255;
constexpr std::uint32_t kAttractFontSteps = 40;

}  // namespace

// ---- INavigation --------------------------------------------------------------------------------
int CProgramFrontEnd::GetGameCount() { return static_cast<int>(g_aGameNames.size()); }

std::string CProgramFrontEnd::GetGameName(int index) {
    if (index < 0 || index >= GetGameCount()) return {};
    return g_aGameNames[static_cast<std::size_t>(index)];
}

int CProgramFrontEnd::ConfigFileCount() { return static_cast<int>(g_aConfigFiles.size()); }
int CProgramFrontEnd::DatFileCount() { return static_cast<int>(g_aDatFiles.size()); }
void CProgramFrontEnd::ClearGameLists() { g_aGameNames.clear(); }
void CProgramFrontEnd::GameListNext() { m_Parts.launch.Navigation().GameListNext(); }
void CProgramFrontEnd::GameListPrevious() { m_Parts.launch.Navigation().GameListPrevious(); }
void CProgramFrontEnd::GameListPageDown() { m_Parts.launch.Navigation().GameListPageDown(); }
void CProgramFrontEnd::GameListPageUp() { m_Parts.launch.Navigation().GameListPageUp(); }
void CProgramFrontEnd::GoBack() { m_Parts.launch.Navigation().GoBack(); }
void CProgramFrontEnd::RunSelectedItem() { m_Parts.launch.Launcher().RunSelectedItem(); }
void CProgramFrontEnd::AddToUserList() { m_Parts.launch.Navigation().AddToUserList(); }
void CProgramFrontEnd::RemoveFromFavorites() { ::RemoveFromFavorites(); }

void CProgramFrontEnd::SelectGameLayoutFolder() {
    CListNavigation& navigation = m_Parts.launch.Navigation();
    navigation.SelectGameLayoutFolder(navigation.SelectedKey());
}

std::string CProgramFrontEnd::GetSelectedKey() { return m_Parts.launch.Navigation().SelectedKey(); }
void CProgramFrontEnd::BuildGameList() { ::BuildGameList(); }

bool CProgramFrontEnd::ShowFavoritesList() {
    if (g_FavoriteList.GetRowCount() == 0) return false;
    ::ShowFavoritesList();
    return true;
}

void CProgramFrontEnd::SaveListPos() { ::SaveListPos(g_strListPosConfigName + ".mem"); }
void CProgramFrontEnd::ClearJukeboxQueue() { g_aJukeboxQueue.RemoveAll(); }
int CProgramFrontEnd::JukeboxQueueSize() { return g_aJukeboxQueue.GetCount(); }

// ---- ILauncher ----------------------------------------------------------------------------------
void CProgramFrontEnd::LaunchGame(const std::string& game) { m_Parts.launch.Launcher().LaunchGame(game); }
void CProgramFrontEnd::LaunchRandomGame() { m_Parts.launch.Launcher().LaunchRandomGame(); }

void CProgramFrontEnd::RunExternalProgram(const std::string& command_line) {
    m_Parts.launch.Launcher().RunExternalProgram(command_line);
}

void CProgramFrontEnd::RunCustomCommand(int which, const std::string& name, const std::string&) {
    m_Parts.launch.Launcher().RunCustomCommand(which, name);
}

void CProgramFrontEnd::InsertCredit(int slot) { ::InsertCredit(slot); }
void CProgramFrontEnd::ReturnFromGame(bool active) { m_Parts.launch.Launcher().ReturnFromGame(active); }
int CProgramFrontEnd::GetKey5Count() { return nivora::keytrap::GetKey5Count(); }
int CProgramFrontEnd::GetKey6Count() { return nivora::keytrap::GetKey6Count(); }
bool CProgramFrontEnd::IsEscapePressed() { return nivora::keytrap::IsEscapePressed(); }
void CProgramFrontEnd::ResetKeyCount() { nivora::keytrap::ResetKeyCount(); }
bool CProgramFrontEnd::TerminateGame() { return m_Parts.launch.Launcher().TerminateGame(); }

// ---- IScreens -----------------------------------------------------------------------------------
void CProgramFrontEnd::PaintMainScreen() { ::PaintMainScreen(m_Parts.render); }

void CProgramFrontEnd::ShowLoadingScreen() { m_Parts.overlay.ShowLoadingScreen(); }

void CProgramFrontEnd::PresentFrame() {
    g_DxDisplay.SetRenderTarget(g_DxDisplay.m_pBack, g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
    PresentOriented();
}

void CProgramFrontEnd::DrawFrameCount(int count) {
    g_DxDisplay.DrawTextAtOpaque(0, 0, std::to_string(count), 10, 10, 255, 65535);
}

void CProgramFrontEnd::DrawDiagnostics() { m_Parts.overlay.DrawDiagnostics(); }

void CProgramFrontEnd::RestoreLostSurfaces() {
    // Our surfaces live in memory: a mode change or another program's full screen cannot lose
    // them, so there is nothing to restore; only a display that went away must come back, which
    // the return from a game does.
    if (g_DxDisplay.m_bInitialized == 0) return;
    g_DxDisplay.SetRenderTarget(g_DxDisplay.m_pBack, g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
}

bool CProgramFrontEnd::DisplayReady() { return g_DxDisplay.m_bInitialized != 0; }
void CProgramFrontEnd::SaveDesktopPreview() { m_Parts.render.SaveDesktopPreview(); }
void CProgramFrontEnd::ReadJoystickState(JoystickState& state) { g_DxDisplay.ReadJoystickState(state); }
bool CProgramFrontEnd::CocktailTurned() { return g_DxDisplay.m_bMirror != 0; }
void CProgramFrontEnd::ToggleCocktailTurn() { g_DxDisplay.m_bMirror = g_DxDisplay.m_bMirror != 0 ? 0 : 1; }
bool CProgramFrontEnd::FullScreenVideoExists() { return m_Parts.videos.FullScreenExists(); }
bool CProgramFrontEnd::FullScreenVideoPlaying() { return m_Parts.videos.FullScreenPlaying(); }
void CProgramFrontEnd::CloseFullScreenVideo() { m_Parts.videos.CloseFullScreen(); }
void CProgramFrontEnd::DrawFullScreenVideo() { m_Parts.videos.DrawFullScreen(); }
bool CProgramFrontEnd::BackgroundPlaying() { return m_Parts.music.Playing(); }
void CProgramFrontEnd::StopBackgroundMusic() { m_Parts.music.Stop(); }
void CProgramFrontEnd::PauseBackgroundMusic() { m_Parts.music.Pause(); }
void CProgramFrontEnd::ResumeBackgroundMusic() { m_Parts.music.Resume(); }
void CProgramFrontEnd::StartBackgroundMusic(const std::string& file, bool loop) { m_Parts.music.Start(file, loop); }

void CProgramFrontEnd::StepJukeboxQueue() {
    if (!g_bMarqueeListMode) g_GameTextList.SetWord3(&g_aJukeboxQueue);
    if (!g_bJukeboxStartPlaylist || g_aJukeboxQueue.IsEmpty()) return;
    const bool music = g_Config.m_bJukeBox == "YES";
    const bool video = g_Config.m_bVideoJukeBox == "YES";
    if (music ? m_Parts.music.Playing() : (!video || m_Parts.videos.FullScreenPlaying())) return;
    const int last = g_aJukeboxQueue.GetCount() - 1;
    const std::string item = g_aJukeboxQueue.GetAt(last);
    const std::string file = g_Config.m_strRomDir + NameBeforeLastDot(item) + "." + g_Config.m_strRomExtension;
    // Each row plays once, so that its end lets the next one play.
    if (music) m_Parts.music.Start(file, false);
    else m_Parts.videos.PlayFullScreen(file);
    g_aJukeboxQueue.RemoveAt(last);
    if (!g_bMarqueeListMode) g_GameTextList.SetWord3(&g_aJukeboxQueue);
}

void CProgramFrontEnd::RunScreenSaver() { m_Parts.overlay.RunScreenSaver(); }

void CProgramFrontEnd::DrawJukeboxAttractText(std::uint32_t tick) {
    if (g_DxDisplay.m_pBack == nullptr) return;
    const std::uint32_t step = tick % kAttractColourSteps;
    const std::uint32_t colour = step | (step << 8) | (step << 16);
    nivora::video::Fill(*g_DxDisplay.m_pBack, static_cast<std::uint16_t>(colour));
    const int font = static_cast<int>(tick % kAttractFontSteps);
    const int rows = g_Config.m_nResolutionY > 0 ? g_Config.m_nResolutionY : 1;
    g_DxDisplay.DrawTextAt(kAttractTextX, static_cast<int>(tick % static_cast<std::uint32_t>(rows)),
                           "Nivora Front End!", font, font, kWhite);
    g_DxDisplay.SetRenderTarget(g_DxDisplay.m_pBack, g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
    g_DxDisplay.Present();
}

void CProgramFrontEnd::HandleMediaItemKeys() { m_Parts.overlay.HandleMediaItemKeys(); }
void CProgramFrontEnd::HandleExitPassword() { m_Parts.overlay.HandleExitPassword(); }
void CProgramFrontEnd::DrawExitPasswordScreen() { m_Parts.overlay.DrawExitPasswordScreen(); }
bool CProgramFrontEnd::ExitPasswordAccepted() { return m_Parts.overlay.ExitPasswordAccepted(); }
void CProgramFrontEnd::BeginExitPassword(PasswordPurpose purpose) { m_Parts.overlay.BeginExitPassword(purpose); }
void CProgramFrontEnd::PaintFileChooser() { m_Parts.overlay.PaintFileChooser(); }
void CProgramFrontEnd::PaintGameInfoList() { m_Parts.overlay.PaintGameInfoList(); }
void CProgramFrontEnd::HandleChooserKey(std::uint16_t vk) { m_Parts.overlay.HandleChooserKey(vk); }
void CProgramFrontEnd::HandleGameInfoKey(std::uint16_t vk) { m_Parts.overlay.HandleGameInfoKey(vk); }

void CProgramFrontEnd::OpenChooser(int kind) {
    SetUpChooserList(g_ChooserList, kind);
    g_nChooserKind = kind;
    g_bChooserOpen = true;
    m_Parts.display.UseCrossCursor();
}

void CProgramFrontEnd::DeleteUnpackedLayoutImages() { m_Parts.overlay.DeleteUnpackedLayoutImages(); }
bool CProgramFrontEnd::ShutdownWindows() { return m_Parts.overlay.ShutdownWindows(); }
void CProgramFrontEnd::ExitSequence() { m_Parts.overlay.ExitSequence(); }
void CProgramFrontEnd::ExitFrontEnd() {
    if (g_Config.m_bShutdown == "YES") m_Parts.overlay.ShutdownWindows();
    m_Parts.queue.PostQuit(0);
}

void CProgramFrontEnd::CloseMainWindow() {
    m_Parts.queue.Post(nivora::events::Message::Of(nivora::events::MessageKind::Close));
}

// ---- IScriptHost --------------------------------------------------------------------------------
void CProgramFrontEnd::SetKeyCode(std::uint16_t vk) { m_Parts.script.SetKeyCode(vk); }
void CProgramFrontEnd::SetPointerPosition(int x, int y) { m_Parts.script.SetPointerPosition(x, y); }
void CProgramFrontEnd::SetPointerButton1(bool down) { m_Parts.script.SetPointerButton1(down); }
void CProgramFrontEnd::SetPointerButton2(bool down) { m_Parts.script.SetPointerButton2(down); }
void CProgramFrontEnd::SetActionKeyPressedForPlugins(const std::string& word) { m_Parts.plugins.SetActionKeyWord(word); }
void CProgramFrontEnd::SetActionKeyPressedForConfigScript(const std::string& word) {
    m_Parts.script.SetActionKeyPressed(word);
}
bool CProgramFrontEnd::RaisePluginKeyPressed() { return m_Parts.plugins.RaiseKeyPressed(); }
void CProgramFrontEnd::RunOnControlAction() { m_Parts.script.RunOnControlAction(); }
void CProgramFrontEnd::RunOnInputTest() { m_Parts.script.RunOnInputTest(); }
void CProgramFrontEnd::RaisePluginScreenSaverStart() { m_Parts.plugins.RaiseScreenSaverStart(); }
void CProgramFrontEnd::RaisePluginScreenSaverStop() { m_Parts.plugins.RaiseScreenSaverStop(); }
void CProgramFrontEnd::ApplyScreenSaverLedMode() { m_Parts.lights.ApplyScreenSaverMode(); }
void CProgramFrontEnd::ApplyGameLedProfile(const std::string& game) { m_Parts.lights.ApplyGameProfile(game); }
