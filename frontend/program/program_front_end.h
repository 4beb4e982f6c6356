// The running program's services to the main loop, the window procedure and the input mapping:
// navigation and launching through the program's launch object, the screens and media through
// the display engine and the media concerns, the scripts, plug-ins, lights and overlay screens
// through their concerns' objects.
#pragma once

#include "frontend/core/front_end_services.h"

namespace nivora::events {
class MessageQueue;
}
class CProgramLaunch;
class IConfigScript;
class IDisplayControl;
class ILights;
class IMusicPlayer;
class IPluginEvents;
class IRenderServices;
class IVideoSlots;

struct FrontEndParts {
    nivora::events::MessageQueue& queue;
    CProgramLaunch& launch;
    IRenderServices& render;
    IMusicPlayer& music;
    IVideoSlots& videos;
    IDisplayControl& display;
    IOverlayScreens& overlay;
    IPluginEvents& plugins;
    ILights& lights;
    IConfigScript& script;
};

class CProgramFrontEnd final : public INavigation, public ILauncher, public IScreens, public IScriptHost {
public:
    explicit CProgramFrontEnd(const FrontEndParts& parts) : m_Parts(parts) {}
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
    // The loading screen: black, or the loading animation while it runs.
    void ShowLoadingScreen() override;
    // The back surface, turned by LAYOUTORIENTATION.
    void PresentFrame() override;
    void DrawFrameCount(int count) override;
    void DrawDiagnostics() override;
    // Surfaces are kept in memory and never lost; the layout pictures stay as they were loaded.
    void RestoreLostSurfaces() override;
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
    // Marks the queued rows in the text list; while the queue is being played and nothing plays,
    // the last queued row is taken off the queue and played.
    void StepJukeboxQueue() override;
    void RunScreenSaver() override;
    // The jukebox's attract frame: a colour and a line of text that move with the clock.
    void DrawJukeboxAttractText(std::uint32_t tick) override;
    void HandleMediaItemKeys() override;
    void HandleExitPassword() override;
    void DrawExitPasswordScreen() override;
    bool ExitPasswordAccepted() override;
    void BeginExitPassword(PasswordPurpose purpose) override;
    void PaintFileChooser() override;
    void PaintGameInfoList() override;
    void HandleChooserKey(std::uint16_t vk) override;
    void HandleGameInfoKey(std::uint16_t vk) override;
    // Sets the chooser up for KIND: its list, geometry, pictures, font and opacities, the cross
    // cursor; painting it is the overlay screens' part.
    void OpenChooser(int kind) override;
    void DeleteUnpackedLayoutImages() override;
    bool ShutdownWindows() override;
    void ExitSequence() override;
    void ExitFrontEnd() override;
    void CloseMainWindow() override;

    // IScriptHost
    void SetKeyCode(std::uint16_t vk) override;
    void SetPointerPosition(int x, int y) override;
    void SetPointerButton1(bool down) override;
    void SetPointerButton2(bool down) override;
    void SetActionKeyPressedForPlugins(const std::string& word) override;
    void SetActionKeyPressedForConfigScript(const std::string& word) override;
    bool RaisePluginKeyPressed() override;
    void RunOnControlAction() override;
    void RunOnInputTest() override;
    void RaisePluginScreenSaverStart() override;
    void RaisePluginScreenSaverStop() override;
    void ApplyScreenSaverLedMode() override;
    void ApplyGameLedProfile(const std::string& game) override;

private:
    FrontEndParts m_Parts;
};
