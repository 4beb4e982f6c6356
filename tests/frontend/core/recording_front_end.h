// A front end whose every part records the calls it gets, in order, as short texts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frontend/core/front_end_services.h"
#include "frontend/core/front_end_state.h"
#include "frontend/display/dx_display.h"
#include "platform/system/system.h"

class RecordingFrontEnd : public INavigation, public ILauncher, public IScreens, public IScriptHost {
public:
    std::vector<std::string> calls;

    // Answers the test sets.
    bool consume_keys = false;
    bool display_ready = true;
    bool video_exists = false;
    bool video_playing = false;
    bool background_playing = false;
    bool password_accepted = false;
    bool cocktail = false;
    int key5 = 0, key6 = 0;
    bool escape = false;
    int jukebox = 0;
    std::string selected_key = "pacman.zip";
    std::vector<std::string> games;
    JoystickState joystick;
    std::uint32_t* coin_tick = nullptr;  // InsertCredit writes the tick here, as the coin slots do

    FrontEndServices Services() { return {*this, *this, *this, *this}; }
    void Log(std::string call) { calls.push_back(std::move(call)); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    bool Called(const std::string& call) const { return Count(call) > 0; }

    // INavigation
    void GameListNext() override { Log("next"); }
    void GameListPrevious() override { Log("previous"); }
    void GameListPageDown() override { Log("page down"); }
    void GameListPageUp() override { Log("page up"); }
    void GoBack() override { Log("go back"); }
    void RunSelectedItem() override { Log("run selected"); }
    void AddToUserList() override { Log("add to user list"); }
    void RemoveFromFavorites() override { Log("remove from user list"); }
    void SelectGameLayoutFolder() override { Log("layout choice"); }
    std::string GetSelectedKey() override { return selected_key; }
    int GetGameCount() override { return static_cast<int>(games.size()); }
    std::string GetGameName(int index) override { return games.at(static_cast<std::size_t>(index)); }
    void BuildGameList() override { Log("build game list"); }
    bool ShowFavoritesList() override { return Log("show favourites"), true; }
    void SaveListPos() override { Log("save list position"); }
    void ClearGameLists() override { Log("clear lists"); }
    void ClearJukeboxQueue() override { Log("clear jukebox"); }
    int JukeboxQueueSize() override { return jukebox; }
    int config_files = 0, dat_files = 0;
    int ConfigFileCount() override { return config_files; }
    int DatFileCount() override { return dat_files; }

    // ILauncher
    void LaunchGame(const std::string& game) override { Log("launch " + game); }
    void LaunchRandomGame() override { Log("random launch"); }
    void RunExternalProgram(const std::string& command) override { Log("run " + command); }
    void RunCustomCommand(int which, const std::string& name, const std::string& ext) override {
        Log("custom " + std::to_string(which) + " " + name + " " + ext);
    }
    void InsertCredit(int slot) override;
    void ReturnFromGame(bool active) override { Log(active ? "return active" : "return inactive"); }
    int GetKey5Count() override { return key5; }
    int GetKey6Count() override { return key6; }
    bool IsEscapePressed() override { return escape; }
    void ResetKeyCount() override { Log("reset coins"); }
    bool TerminateGame() override { return Log("terminate"), true; }

    // IScreens
    void PaintMainScreen() override { Log("paint main"); }
    void ShowLoadingScreen() override { Log("loading screen"); }
    void PresentFrame() override { Log("present"); }
    void DrawFrameCount(int count) override { Log("frame count " + std::to_string(count)); }
    void DrawDiagnostics() override { Log("diagnostics"); }
    void RestoreLostSurfaces() override { Log("restore"); }
    bool DisplayReady() override { return display_ready; }
    void SaveDesktopPreview() override { Log("capture"); }
    void ReadJoystickState(JoystickState& state) override { state = joystick; }
    bool CocktailTurned() override { return cocktail; }
    void ToggleCocktailTurn() override { Log("cocktail turn"); }
    bool FullScreenVideoExists() override { return video_exists; }
    bool FullScreenVideoPlaying() override { return video_playing; }
    void CloseFullScreenVideo() override { Log("close video"); }
    void DrawFullScreenVideo() override { Log("draw video"); }
    bool BackgroundPlaying() override { return background_playing; }
    void StopBackgroundMusic() override { Log("stop music"); }
    void PauseBackgroundMusic() override { Log("pause music"); }
    void ResumeBackgroundMusic() override { Log("resume music"); }
    void StartBackgroundMusic(const std::string& file, bool loop) override {
        Log("music " + file + (loop ? " loop" : " once"));
    }
    void StepJukeboxQueue() override { Log("jukebox step"); }
    void RunScreenSaver() override { Log("screen saver"); }
    void DrawJukeboxAttractText(std::uint32_t) override { Log("attract text"); }
    void HandleMediaItemKeys() override { Log("media keys"); }
    void HandleExitPassword() override { Log("password keys"); }
    void DrawExitPasswordScreen() override { Log("password screen"); }
    bool ExitPasswordAccepted() override { return password_accepted; }
    void BeginExitPassword(PasswordPurpose purpose) override {
        Log(purpose == PasswordPurpose::Exit ? "password for exit" : "password for tools");
    }
    void PaintFileChooser() override { Log("paint chooser"); }
    void PaintGameInfoList() override { Log("paint game info"); }
    void HandleChooserKey(std::uint16_t vk) override { Log("chooser key " + std::to_string(vk)); }
    void HandleGameInfoKey(std::uint16_t vk) override { Log("game info key " + std::to_string(vk)); }
    void OpenChooser(int kind) override { Log("chooser " + std::to_string(kind)); }
    void DeleteUnpackedLayoutImages() override { Log("delete unpacked"); }
    bool ShutdownWindows() override { return Log("shutdown"), false; }
    void ExitSequence() override { Log("exit sequence"); }
    void ExitFrontEnd() override { Log("exit front end"); }
    void CloseMainWindow() override { Log("close window"); }

    // IScriptHost
    void SetKeyCode(std::uint16_t vk) override { Log("key code " + std::to_string(vk)); }
    void SetPointerPosition(int x, int y) override { Log("pointer " + std::to_string(x) + "," + std::to_string(y)); }
    void SetPointerButton1(bool down) override { Log(down ? "button1 down" : "button1 up"); }
    void SetPointerButton2(bool down) override { Log(down ? "button2 down" : "button2 up"); }
    void SetActionKeyPressedForPlugins(const std::string& word) override { Log("plug-ins " + word); }
    void SetActionKeyPressedForConfigScript(const std::string& word) override { Log("script " + word); }
    bool RaisePluginKeyPressed() override { return consume_keys; }
    void RunOnControlAction() override { Log("OnControlAction"); }
    void RunOnInputTest() override { Log("OnInputTest"); }
    void RaisePluginScreenSaverStart() override { Log("ScreenSaverStart"); }
    void RaisePluginScreenSaverStop() override { Log("ScreenSaverStop"); }
    void ApplyScreenSaverLedMode() override { Log("saver lights"); }
    void ApplyGameLedProfile(const std::string& game) override { Log("lights " + game); }
};

inline void RecordingFrontEnd::InsertCredit(int slot) {
    Log("credit " + std::to_string(slot));
    if (coin_tick != nullptr) *coin_tick = nivora::sys::TickCount();
}
