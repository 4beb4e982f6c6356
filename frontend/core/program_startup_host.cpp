#include "frontend/core/program_startup_host.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "frontend/core/config_activation.h"
#include "frontend/core/config_loading.h"
#include "frontend/core/session_start.h"
#include "frontend/core/front_end_config.h"
#include "frontend/core/input_mapping.h"
#include "frontend/core/game_launch.h"
#include "frontend/core/list_navigation.h"
#include "frontend/core/program_launch.h"
#include "platform/keytrap/keytrap.h"
#include "frontend/display/avi_player.h"
#include "frontend/display/dx_display.h"
#include "frontend/display/video_stream.h"
#include "platform/events/message_queue.h"
#include "platform/system/system.h"

std::filesystem::path CabinetFolder() {
    if (const char* home = std::getenv("NIVORA_HOME"); home != nullptr && *home != '\0') return home;
    return nivora::sys::ProgramFolder();
}

void CProgramStartupHost::SetCurrentFolderToProgramFolder() {
    std::error_code ec;
    std::filesystem::current_path(CabinetFolder(), ec);
    if (ec) nivora::sys::Trace("Cannot enter the cabinet folder: " + ec.message() + "\r\n");
}

int CProgramStartupHost::ActivateConfiguration(const std::string& name) { return ::ActivateConfiguration(m_Screens, name); }

void CProgramStartupHost::ShowCursor(bool) {}

void CProgramStartupHost::SetWindowedMode(int width, int height) {
    g_DxDisplay.m_bWindowed = 1;
    g_DxDisplay.m_nWindowWidth = width;
    g_DxDisplay.m_nWindowHeight = height;
}

bool CProgramStartupHost::CreateMainWindow() { return g_DxDisplay.CreateMainWindow(); }

void CProgramStartupHost::InitJoystick() { g_DxDisplay.InitJoystick(); }

void CProgramStartupHost::InitDirectInputMouse() { ::InitDirectInputMouse(); }

bool CProgramStartupHost::InitDisplay(bool exclusive, int width, int height, int render_width, int render_height) {
    if (exclusive) {
        g_DxDisplay.m_bPageFlip = 1;
        return g_DxDisplay.Init(width, height, 16, kCoopFullScreen | kCoopExclusive | kCoopNoWindowChanges) == 1;
    }
    g_DxDisplay.m_bPageFlip = 0;
    g_DxDisplay.SetRenderSize(render_width, render_height);
    return g_DxDisplay.Init(width, height, 16, kCoopNormal | kCoopNoWindowChanges) == 1;
}

void CProgramStartupHost::ShowMainWindow(bool hide_banner) {
    g_DxDisplay.Clear(0);
    g_DxDisplay.ShowMainWindow(hide_banner);
}

// Media, the session's layout and lists, the keyboard hook and launching join the start-up as their
// parts of the front end are built; until then these steps have nothing to do.
bool CProgramStartupHost::StartIntroAvi() { return ::StartIntroAvi(); }

void CProgramStartupHost::PlayIntroVideo(const std::string& file, bool with_sound) {
    IntroVideoHooks hooks;
    // The window's events go on while the intro plays; a request to end the program ends it.
    hooks.pump_events = [this] {
        if (m_pQueue == nullptr) return true;
        while (const auto m = m_pQueue->Peek(false)) {
            using nivora::events::MessageKind;
            if (m->kind == MessageKind::Quit || m->kind == MessageKind::Close || m->kind == MessageKind::EndSession)
                return false;
            m_pQueue->Peek(true);
        }
        return true;
    };
    hooks.present = [] { g_DxDisplay.Present(); };
    hooks.target = g_DxDisplay.m_pBack;
    if (g_DxDisplay.m_pBack != nullptr) hooks.rect = g_DxDisplay.m_pBack->Bounds();
    ::PlayIntroVideo(file, with_sound, hooks);
}

void CProgramStartupHost::StartGlobalMusic(const std::string& file, bool loop) { m_Screens.StartBackgroundMusic(file, loop); }
void CProgramStartupHost::StartSession() { ::StartSession(m_Screens); }
void CProgramStartupHost::InstallKeyboardHook() {}
void CProgramStartupHost::RunExternalProgram(const std::string& command_line) {
    if (m_pQueue != nullptr) ProgramLauncher(*m_pQueue).RunExternalProgram(command_line);
}
void CProgramStartupHost::LaunchGame(const std::string& game) {
    if (m_pQueue != nullptr) ProgramLauncher(*m_pQueue).LaunchGame(game);
}
void CProgramStartupHost::ResetKeyCount() { nivora::keytrap::ResetKeyCount(); }
void CProgramStartupHost::OpenSelectedItem() {
    if (m_pQueue != nullptr) ProgramNavigation(*m_pQueue).OpenSelectedItem();
}

int CProgramStartupHost::GetRandomNumber(int low, int high) { return g_DxDisplay.GetRandomNumber(low, high); }

void CProgramStartupHost::SleepMs(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
