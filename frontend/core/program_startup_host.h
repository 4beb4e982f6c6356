// The start-up host of the running program. The cabinet folder is the program's folder, or the
// folder named by the environment variable NIVORA_HOME (an installed program keeps its cabinet
// elsewhere).
#pragma once

#include <filesystem>

#include "frontend/core/program_screen_host.h"
#include "frontend/core/startup_host.h"

// The folder that becomes the current folder at start-up.
std::filesystem::path CabinetFolder();

namespace nivora::events {
class MessageQueue;
}

class CProgramStartupHost : public IStartupHost {
public:
    // QUEUE: the program's message queue, pumped while the intro video plays (may be null).
    explicit CProgramStartupHost(nivora::events::MessageQueue* queue = nullptr) : m_pQueue(queue) {
        m_Screens.SetQueue(queue);
    }

    void SetCurrentFolderToProgramFolder() override;
    void ShowCursor(bool show) override;
    int ActivateConfiguration(const std::string& name) override;
    void SetWindowedMode(int width, int height) override;
    bool CreateMainWindow() override;
    void InitJoystick() override;
    void InitDirectInputMouse() override;
    bool InitDisplay(bool exclusive, int width, int height, int render_width, int render_height) override;
    void ShowMainWindow(bool hide_banner) override;
    bool StartIntroAvi() override;
    void PlayIntroVideo(const std::string& file, bool with_sound) override;
    void StartGlobalMusic(const std::string& file, bool loop) override;
    void StartSession() override;
    void InstallKeyboardHook() override;
    void RunExternalProgram(const std::string& command_line) override;
    void LaunchGame(const std::string& game) override;
    void ResetKeyCount() override;
    int GetRandomNumber(int low, int high) override;
    void OpenSelectedItem() override;
    void SleepMs(unsigned milliseconds) override;

private:
    nivora::events::MessageQueue* m_pQueue = nullptr;
    CProgramScreenHost m_Screens;
};
