// The running program's side of activating a screen and starting its session: the display, the
// list code and the layout readers answer; passwords, plug-ins, lights, music and the layout's
// pictures join as their parts of the front end are built.
#pragma once

#include "frontend/core/activation_host.h"
#include "frontend/core/session_host.h"

namespace nivora::events {
class MessageQueue;
}

class CProgramScreenHost : public IActivationHost, public ISessionHost {
public:
    // QUEUE: the program's message queue (launches need it); may be null, then no program starts.
    void SetQueue(nivora::events::MessageQueue* queue) { m_pQueue = queue; }

    // IActivationHost
    bool AskAccessPassword(const std::string&) override { return false; }
    void ShowPleaseWait() override {}
    void RunExternalProgram(const std::string& command_line) override;
    void ReloadPlugins(const std::string&) override {}
    void PublishConfigNames() override {}
    void RaisePluginLoadConfig() override {}
    void StartLights() override {}
    void SetGpWizBoardsToFrontEndMode() override;
    void RunLoadConfigCommand(const std::string& name) override;
    void ApplyCursor(bool) override {}
    bool DisplayIsExclusive() override;
    bool ReinitWindowedDisplay() override;
    void ApplyVideoSettings() override;
    void StopAllVideoStreams() override;
    bool BackgroundPlaying() override;
    void StopBackgroundMusic() override;
    void StartBackgroundMusic(const std::string& file, bool loop) override;
    void PlayUiSound(const std::string& name) override;
    void BuildSaverImageList() override;
    void LoadListPos() override;
    void SleepMs(unsigned milliseconds) override;

    // ISessionHost
    void DeleteZoneMediaSprites() override;
    bool StartConfigScriptEngine() override { return false; }
    bool ConfigScriptReady() override { return false; }
    void BindScriptObjects() override {}
    void PreprocessConfigScript(const std::string&) override {}
    void RunOnInitConfig() override {}
    bool ScriptsSuspended() override { return false; }
    void PublishListStateToPlugins() override {}
    void LoadItemLayout(bool keep_game_list) override;
    void LoadClassicLayout() override;

private:
    nivora::events::MessageQueue* m_pQueue = nullptr;
};
