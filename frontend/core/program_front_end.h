// The running program's front-end services: the parts that exist answer, the ones still to come
// (list widgets, launching, overlay screens, media, scripts) do nothing yet.
#pragma once

#include "frontend/core/front_end_services.h"

namespace nivora::events {
class MessageQueue;
}

// One object stands behind four interfaces, so navigation, launching, screens and scripts share
// the same queue and no state has to be passed between them. Callers see it through the interfaces
// that Services() fills in. Each method is marked override, so a changed signature in an interface
// breaks the build here instead of quietly leaving a method that nobody calls. An empty body is a
// deliberate answer of "nothing happens", and a caller can make that call at no cost.
class CProgramFrontEnd : public INavigation, public ILauncher, public IScreens, public IScriptHost {
public:
    // Keeps a reference to the queue and takes no ownership, so the queue has to outlive this
    // object. NivoraMain meets this by declaring the queue first, since locals are destroyed in
    // reverse order.
    explicit CProgramFrontEnd(nivora::events::MessageQueue& queue) : m_Queue(queue) {}
    // The same object is passed four times, converted to a different base each time. The result is
    // a view of this object, not a set of independent services, so keep the object alive for as
    // long as the result is in use; NivoraMain declares it just before the context that receives
    // it.
    FrontEndServices Services() { return {*this, *this, *this, *this}; }

    // INavigation
    void GameListNext() override;
    void GameListPrevious() override;
    void GameListPageDown() override;
    void GameListPageUp() override;
    void GoBack() override;
    void RunSelectedItem() override;
    void AddToUserList() override;
    void RemoveFromFavorites() override;
    void SelectGameLayoutFolder() override;
    std::string GetSelectedKey() override;
    int GetGameCount() override;
    std::string GetGameName(int index) override;
    void BuildGameList() override;
    bool ShowFavoritesList() override;
    void SaveListPos() override;
    void ClearGameLists() override;
    void ClearJukeboxQueue() override;
    int JukeboxQueueSize() override;
    int ConfigFileCount() override;
    int DatFileCount() override;

    // ILauncher
    void LaunchGame(const std::string& game) override;
    void LaunchRandomGame() override;
    void RunExternalProgram(const std::string& command_line) override;
    void RunCustomCommand(int which, const std::string& name, const std::string& extension) override;
    void InsertCredit(int slot) override;
    void ReturnFromGame(bool active) override;
    int GetKey5Count() override;
    int GetKey6Count() override;
    bool IsEscapePressed() override;
    void ResetKeyCount() override;
    bool TerminateGame() override;

    // IScreens
    void PaintMainScreen() override;
    void ShowLoadingScreen() override;
    void PresentFrame() override;
    void DrawFrameCount(int count) override;
    void DrawDiagnostics() override {}
    void RestoreLostSurfaces() override {}
    bool DisplayReady() override;
    void SaveDesktopPreview() override;
    void ReadJoystickState(JoystickState& state) override;
    bool CocktailTurned() override;
    void ToggleCocktailTurn() override;
    bool FullScreenVideoExists() override;
    bool FullScreenVideoPlaying() override;
    void CloseFullScreenVideo() override;
    void DrawFullScreenVideo() override;
    bool BackgroundPlaying() override;
    void StopBackgroundMusic() override;
    void PauseBackgroundMusic() override;
    void ResumeBackgroundMusic() override;
    void StartBackgroundMusic(const std::string& file, bool loop) override;
    void StepJukeboxQueue() override {}
    void RunScreenSaver() override {}
    // Parameters stay unnamed where the body is empty, since a named but unused one can draw a
    // compiler warning; the type alone is enough to match the base signature.
    void DrawJukeboxAttractText(std::uint32_t) override {}
    void HandleMediaItemKeys() override {}
    void HandleExitPassword() override {}
    void DrawExitPasswordScreen() override {}
    bool ExitPasswordAccepted() override { return false; }
    void BeginExitPassword(PasswordPurpose) override {}
    void PaintFileChooser() override {}
    void PaintGameInfoList() override {}
    void HandleChooserKey(std::uint16_t) override {}
    void HandleGameInfoKey(std::uint16_t) override {}
    void OpenChooser(int) override {}
    void DeleteUnpackedLayoutImages() override {}
    bool ShutdownWindows() override { return false; }
    void ExitSequence() override {}
    void ExitFrontEnd() override;
    void CloseMainWindow() override;

    // IScriptHost
    void SetKeyCode(std::uint16_t) override {}
    void SetPointerPosition(int, int) override {}
    void SetPointerButton1(bool) override {}
    void SetPointerButton2(bool) override {}
    void SetActionKeyPressedForPlugins(const std::string&) override {}
    void SetActionKeyPressedForConfigScript(const std::string&) override {}
    bool RaisePluginKeyPressed() override { return false; }
    void RunOnControlAction() override {}
    void RunOnInputTest() override {}
    void RaisePluginScreenSaverStart() override {}
    void RaisePluginScreenSaverStop() override {}
    void ApplyScreenSaverLedMode() override {}
    void ApplyGameLedProfile(const std::string&) override {}

private:
    // Being a reference, it is set once by the constructor and cannot be reseated, which also
    // leaves the class without copy assignment.
    nivora::events::MessageQueue& m_Queue;
};
