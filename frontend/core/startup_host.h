// What the start-up sequence asks of the display, media, input and launch parts of the front end.
// The program wires the real ones; tests record the calls.
#pragma once

#include <string>

class IStartupHost {
public:
    virtual ~IStartupHost() = default;

    virtual void SetCurrentFolderToProgramFolder() = 0;
    virtual void ShowCursor(bool show) = 0;
    // Makes the named configuration current (activation followed by nothing else); 0 when refused.
    virtual int ActivateConfiguration(const std::string& name) = 0;

    virtual void SetWindowedMode(int width, int height) = 0;
    virtual bool CreateMainWindow() = 0;
    virtual void InitJoystick() = 0;
    virtual void InitDirectInputMouse() = 0;
    // Sets the display mode: full screen (exclusive) or windowed with the layout's design size as the
    // render size. False when the display did not come up.
    virtual bool InitDisplay(bool exclusive, int width, int height, int render_width, int render_height) = 0;
    // Clears the back surface and shows the window, with the version banner unless HIDE_BANNER.
    virtual void ShowMainWindow(bool hide_banner) = 0;
    // A start screen protected by a code was activated before the window existed: its code is asked
    // now. False when it was not given (the front end then ends, since there is no earlier screen).
    virtual bool ConfirmStartScreenAccess() = 0;

    virtual bool StartIntroAvi() = 0;
    virtual void PlayIntroVideo(const std::string& file, bool with_sound) = 0;
    virtual void StartGlobalMusic(const std::string& file, bool loop) = 0;

    // The configuration's run-time state: scripts, list position, game list, layout surfaces.
    virtual void StartSession() = 0;
    virtual void InstallKeyboardHook() = 0;

    virtual void RunExternalProgram(const std::string& command_line) = 0;
    virtual void LaunchGame(const std::string& game) = 0;
    virtual void ResetKeyCount() = 0;
    // A value in [LOW, HIGH); LOW when HIGH <= LOW.
    virtual int GetRandomNumber(int low, int high) = 0;
    virtual void OpenSelectedItem() = 0;

    virtual void SleepMs(unsigned milliseconds) = 0;
};
