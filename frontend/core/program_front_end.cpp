#include "frontend/core/program_front_end.h"

#include "frontend/core/front_end_config.h"
#include "frontend/core/front_end_state.h"
#include "frontend/core/preview_capture.h"
#include "frontend/core/startup.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/main_screen_paint.h"
#include "frontend/lists/start_lists.h"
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

void CProgramFrontEnd::InsertCredit(int) { g_dwLastCoinTick = nivora::sys::TickCount(); }

bool CProgramFrontEnd::TerminateGame() { return g_GameProcessInfo.TerminateAndClose(0); }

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

void CProgramFrontEnd::SaveDesktopPreview() {
    const auto frame = g_DxDisplay.LastPresentedFrame();
    if (!frame) return;
    const std::string name = PreviewCaptureFileName(g_strPreviewLayoutPath);
    if (!nivora::video::SaveBmp(name, *frame))
        g_DxDisplay.DebugLog("The screen capture could not be written: " + name);
}

void CProgramFrontEnd::ReadJoystickState(JoystickState& state) { g_DxDisplay.ReadJoystickState(state); }

bool CProgramFrontEnd::CocktailTurned() { return g_DxDisplay.m_bMirror != 0; }

void CProgramFrontEnd::ToggleCocktailTurn() { g_DxDisplay.m_bMirror = g_DxDisplay.m_bMirror != 0 ? 0 : 1; }

void CProgramFrontEnd::ExitFrontEnd() { m_Queue.PostQuit(0); }

void CProgramFrontEnd::CloseMainWindow() { m_Queue.Post(nivora::events::Message::Of(nivora::events::MessageKind::Close)); }
