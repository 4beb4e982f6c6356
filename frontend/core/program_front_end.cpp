#include "frontend/core/program_front_end.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/credits.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/program_launch.h"
#include "frontend/core/preview_capture.h"
#include "frontend/core/startup.h"
#include "frontend/display/avi_player.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/main_screen_paint.h"
#include "frontend/lists/list_building.h"
#include "frontend/lists/list_cache.h"
#include "frontend/lists/list_views.h"
#include "frontend/lists/start_lists.h"
#include "frontend/core/config_loading.h"
#include "platform/keytrap/keytrap.h"
#include "platform/events/message_queue.h"
#include "platform/system/system.h"
#include "platform/video/image.h"

int CProgramFrontEnd::GetGameCount() { return static_cast<int>(g_aGameNames.size()); }

std::string CProgramFrontEnd::GetGameName(int index) {
    if (index < 0 || index >= GetGameCount()) return {};
    return g_aGameNames[static_cast<std::size_t>(index)];
}

int CProgramFrontEnd::ConfigFileCount() { return static_cast<int>(g_aConfigFiles.size()); }

int CProgramFrontEnd::DatFileCount() { return static_cast<int>(g_aDatFiles.size()); }

void CProgramFrontEnd::ClearGameLists() { g_aGameNames.clear(); }

void CProgramFrontEnd::GameListNext() { ProgramNavigation(m_Queue).GameListNext(); }
void CProgramFrontEnd::GameListPrevious() { ProgramNavigation(m_Queue).GameListPrevious(); }
void CProgramFrontEnd::GameListPageDown() { ProgramNavigation(m_Queue).GameListPageDown(); }
void CProgramFrontEnd::GameListPageUp() { ProgramNavigation(m_Queue).GameListPageUp(); }
void CProgramFrontEnd::GoBack() { ProgramNavigation(m_Queue).GoBack(); }
void CProgramFrontEnd::RunSelectedItem() { ProgramLauncher(m_Queue).RunSelectedItem(); }
void CProgramFrontEnd::AddToUserList() { ProgramNavigation(m_Queue).AddToUserList(); }
void CProgramFrontEnd::RemoveFromFavorites() { ::RemoveFromFavorites(); }
void CProgramFrontEnd::SelectGameLayoutFolder() {
    CListNavigation& navigation = ProgramNavigation(m_Queue);
    navigation.SelectGameLayoutFolder(navigation.SelectedKey());
}
std::string CProgramFrontEnd::GetSelectedKey() { return ProgramNavigation(m_Queue).SelectedKey(); }
void CProgramFrontEnd::BuildGameList() { ::BuildGameList(); }
bool CProgramFrontEnd::ShowFavoritesList() {
    if (g_FavoriteList.GetRowCount() == 0) return false;
    ::ShowFavoritesList();
    return true;
}
void CProgramFrontEnd::SaveListPos() { ::SaveListPos(g_strListPosConfigName + ".mem"); }
void CProgramFrontEnd::ClearJukeboxQueue() { g_aJukeboxQueue.RemoveAll(); }
int CProgramFrontEnd::JukeboxQueueSize() { return g_aJukeboxQueue.GetCount(); }

void CProgramFrontEnd::LaunchGame(const std::string& game) { ProgramLauncher(m_Queue).LaunchGame(game); }
void CProgramFrontEnd::LaunchRandomGame() { ProgramLauncher(m_Queue).LaunchRandomGame(); }
void CProgramFrontEnd::RunExternalProgram(const std::string& command_line) {
    ProgramLauncher(m_Queue).RunExternalProgram(command_line);
}
void CProgramFrontEnd::RunCustomCommand(int which, const std::string& name, const std::string&) {
    ProgramLauncher(m_Queue).RunCustomCommand(which, name);
}
void CProgramFrontEnd::InsertCredit(int slot) { ::InsertCredit(slot); }
void CProgramFrontEnd::ReturnFromGame(bool active) { ProgramLauncher(m_Queue).ReturnFromGame(active); }
int CProgramFrontEnd::GetKey5Count() { return nivora::keytrap::GetKey5Count(); }
int CProgramFrontEnd::GetKey6Count() { return nivora::keytrap::GetKey6Count(); }
bool CProgramFrontEnd::IsEscapePressed() { return nivora::keytrap::IsEscapePressed(); }
void CProgramFrontEnd::ResetKeyCount() { nivora::keytrap::ResetKeyCount(); }
bool CProgramFrontEnd::TerminateGame() { return ProgramLauncher(m_Queue).TerminateGame(); }

void CProgramFrontEnd::PaintMainScreen() { ::PaintMainScreen(); }

void CProgramFrontEnd::ShowLoadingScreen() { g_DxDisplay.Clear(0); }

void CProgramFrontEnd::PresentFrame() {
    g_DxDisplay.SetRenderTarget(g_DxDisplay.m_pBack, g_Config.m_nLayoutResolutionX, g_Config.m_nLayoutResolutionY);
    g_DxDisplay.Present();
}

void CProgramFrontEnd::DrawFrameCount(int count) {
    g_DxDisplay.DrawTextAtOpaque(0, 0, std::to_string(count), 10, 10, 255, 65535);
}

bool CProgramFrontEnd::DisplayReady() { return g_DxDisplay.m_bInitialized != 0; }

void CProgramFrontEnd::SaveDesktopPreview() { SaveScreenCapture(); }

void CProgramFrontEnd::ReadJoystickState(JoystickState& state) { g_DxDisplay.ReadJoystickState(state); }

bool CProgramFrontEnd::CocktailTurned() { return g_DxDisplay.m_bMirror != 0; }

void CProgramFrontEnd::ToggleCocktailTurn() { g_DxDisplay.m_bMirror = g_DxDisplay.m_bMirror != 0 ? 0 : 1; }

void CProgramFrontEnd::ExitFrontEnd() { m_Queue.PostQuit(0); }

void CProgramFrontEnd::CloseMainWindow() { m_Queue.Post(nivora::events::Message::Of(nivora::events::MessageKind::Close)); }

bool CProgramFrontEnd::FullScreenVideoExists() { return ::FullScreenVideoExists(); }

bool CProgramFrontEnd::FullScreenVideoPlaying() { return ::FullScreenVideoExists() && ::IsFullScreenVideoPlaying(); }

void CProgramFrontEnd::CloseFullScreenVideo() { ::CloseFullScreenVideo(); }

void CProgramFrontEnd::DrawFullScreenVideo() { ::DrawFullScreenVideo(); }

bool CProgramFrontEnd::BackgroundPlaying() { return ::IsBackgroundVideoPlaying(); }

void CProgramFrontEnd::StopBackgroundMusic() { ::StopBackgroundVideo(); }

void CProgramFrontEnd::PauseBackgroundMusic() { ::PauseBackgroundVideo(); }

void CProgramFrontEnd::ResumeBackgroundMusic() { ::ResumeBackgroundVideo(); }

void CProgramFrontEnd::StartBackgroundMusic(const std::string& file, bool loop) {
    ::KeepBackgroundVideoLooping(file);
    if (loop) ::EnableBackgroundVideoRepeat();
    else ::DisableBackgroundVideoRepeat();
}
