// What the main loop, the window procedure and the input mapping ask of the rest of the front end:
// list navigation, launching, the overlay screens, media and the scripts. Each area is one small
// interface; the program wires the parts as they exist, tests record the calls.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/core/overlay_screens.h"

struct JoystickState;

// List navigation, user lists and per-game layouts.
class INavigation {
public:
    virtual ~INavigation() = default;
    virtual void GameListNext() = 0;
    virtual void GameListPrevious() = 0;
    virtual void GameListPageDown() = 0;
    virtual void GameListPageUp() = 0;
    virtual void GoBack() = 0;
    virtual void RunSelectedItem() = 0;
    virtual void AddToUserList() = 0;
    virtual void RemoveFromFavorites() = 0;
    virtual void SelectGameLayoutFolder() = 0;  // for the selected item
    virtual std::string GetSelectedKey() = 0;   // "<name>.<ext>" of the selected item, "" when none
    virtual int GetGameCount() = 0;
    virtual std::string GetGameName(int index) = 0;
    virtual void BuildGameList() = 0;
    virtual bool ShowFavoritesList() = 0;  // false when the user list is empty
    virtual void SaveListPos() = 0;
    virtual void ClearGameLists() = 0;     // the game list and the user list
    virtual void ClearJukeboxQueue() = 0;
    virtual int JukeboxQueueSize() = 0;
    // The chooser's lists of configuration and information files.
    virtual int ConfigFileCount() = 0;
    virtual int DatFileCount() = 0;
};

// Launching and watching programs, credits and the keyboard hook.
class ILauncher {
public:
    virtual ~ILauncher() = default;
    virtual void LaunchGame(const std::string& game) = 0;
    virtual void LaunchRandomGame() = 0;
    virtual void RunExternalProgram(const std::string& command_line) = 0;
    virtual void RunCustomCommand(int which, const std::string& name, const std::string& extension) = 0;
    virtual void InsertCredit(int slot) = 0;  // 1 or 2
    virtual void ReturnFromGame(bool active) = 0;
    // The keyboard hook's view while a game runs.
    virtual int GetKey5Count() = 0;
    virtual int GetKey6Count() = 0;
    virtual bool IsEscapePressed() = 0;
    virtual void ResetKeyCount() = 0;
    // Ends the running program (exit code 0) and forgets it; false when none runs.
    virtual bool TerminateGame() = 0;
};

// The screens drawn over or instead of the browsing screen, media and the display.
class IScreens {
public:
    virtual ~IScreens() = default;
    virtual void PaintMainScreen() = 0;
    virtual void ShowLoadingScreen() = 0;
    virtual void PresentFrame() = 0;  // the back surface, turned by the orientation
    virtual void DrawFrameCount(int count) = 0;
    virtual void DrawDiagnostics() = 0;
    virtual void RestoreLostSurfaces() = 0;
    virtual bool DisplayReady() = 0;
    virtual void SaveDesktopPreview() = 0;
    virtual void ReadJoystickState(JoystickState& state) = 0;
    virtual bool CocktailTurned() = 0;
    virtual void ToggleCocktailTurn() = 0;

    virtual bool FullScreenVideoExists() = 0;
    virtual bool FullScreenVideoPlaying() = 0;
    virtual void CloseFullScreenVideo() = 0;
    // The full-screen video's current picture over the whole back surface.
    virtual void DrawFullScreenVideo() = 0;
    virtual bool BackgroundPlaying() = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual void PauseBackgroundMusic() = 0;
    virtual void ResumeBackgroundMusic() = 0;
    virtual void StartBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void StepJukeboxQueue() = 0;

    virtual void RunScreenSaver() = 0;
    virtual void DrawJukeboxAttractText(std::uint32_t tick) = 0;
    virtual void HandleMediaItemKeys() = 0;

    virtual void HandleExitPassword() = 0;
    virtual void DrawExitPasswordScreen() = 0;
    virtual bool ExitPasswordAccepted() = 0;  // an accepted code is being processed
    virtual void BeginExitPassword(PasswordPurpose purpose) = 0;
    virtual void PaintFileChooser() = 0;
    virtual void PaintGameInfoList() = 0;
    virtual void HandleChooserKey(std::uint16_t vk) = 0;
    virtual void HandleGameInfoKey(std::uint16_t vk) = 0;
    virtual void OpenChooser(int kind) = 0;  // 1 configurations, 2 information files

    virtual void DeleteUnpackedLayoutImages() = 0;
    virtual bool ShutdownWindows() = 0;
    virtual void ExitSequence() = 0;
    virtual void ExitFrontEnd() = 0;
    virtual void CloseMainWindow() = 0;  // posts the close request
};

// The configuration script, the plug-ins and the lights.
class IScriptHost {
public:
    virtual ~IScriptHost() = default;
    virtual void SetKeyCode(std::uint16_t vk) = 0;
    virtual void SetPointerPosition(int x, int y) = 0;
    virtual void SetPointerButton1(bool down) = 0;
    virtual void SetPointerButton2(bool down) = 0;
    virtual void SetActionKeyPressedForPlugins(const std::string& word) = 0;
    virtual void SetActionKeyPressedForConfigScript(const std::string& word) = 0;
    virtual bool RaisePluginKeyPressed() = 0;  // true: the key was consumed
    virtual void RunOnControlAction() = 0;
    virtual void RunOnInputTest() = 0;
    virtual void RaisePluginScreenSaverStart() = 0;
    virtual void RaisePluginScreenSaverStop() = 0;
    virtual void ApplyScreenSaverLedMode() = 0;
    virtual void ApplyGameLedProfile(const std::string& game) = 0;
};

struct FrontEndServices {
    INavigation& navigation;
    ILauncher& launcher;
    IScreens& screens;
    IScriptHost& scripts;
};
