#include "frontend/core/program_startup_host.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "frontend/core/config_loading.h"
#include "frontend/core/front_end_config.h"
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

int CProgramStartupHost::ActivateConfiguration(const std::string& name) { return LoadConfigurationRecord(name); }

// The window, the display, media, the keyboard hook and launching join the start-up as their parts
// of the front end are built; until then these steps have nothing to do.
void CProgramStartupHost::ShowCursor(bool) {}
void CProgramStartupHost::SetWindowedMode(int, int) {}
bool CProgramStartupHost::CreateMainWindow() { return true; }
void CProgramStartupHost::InitJoystick() {}
void CProgramStartupHost::InitDirectInputMouse() {}
bool CProgramStartupHost::InitDisplay(bool, int, int, int, int) { return true; }
void CProgramStartupHost::ShowMainWindow(bool) {}
bool CProgramStartupHost::StartIntroAvi() { return false; }
void CProgramStartupHost::PlayIntroVideo(const std::string&, bool) {}
void CProgramStartupHost::StartGlobalMusic(const std::string&, bool) {}
void CProgramStartupHost::StartSession() {}
void CProgramStartupHost::InstallKeyboardHook() {}
void CProgramStartupHost::RunExternalProgram(const std::string&) {}
void CProgramStartupHost::LaunchGame(const std::string&) {}
void CProgramStartupHost::ResetKeyCount() {}
void CProgramStartupHost::OpenSelectedItem() {}

int CProgramStartupHost::GetRandomNumber(int low, int high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(random_);
}

void CProgramStartupHost::SleepMs(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
