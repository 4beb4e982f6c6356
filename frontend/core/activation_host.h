// What activating a configuration and starting its session ask of the rest of the front end:
// passwords and the please-wait screen, the plug-ins and the lights, the display, music and video,
// the list position and the layout loaders. The program wires the parts as they exist; tests
// record the calls.
#pragma once

#include <string>

class IActivationHost {
public:
    virtual ~IActivationHost() = default;

    // The parental code of a protected screen; true when it was given.
    virtual bool AskAccessPassword(const std::string& password) = 0;
    virtual void ShowPleaseWait() = 0;
    virtual void RunExternalProgram(const std::string& command_line) = 0;

    // Fills the plug-in slots for the configuration and starts a new script engine in every slot.
    virtual void ReloadPlugins(const std::string& active_name) = 0;
    // Hands the configuration names to every ready plug-in.
    virtual void PublishConfigNames() = 0;
    virtual void RaisePluginLoadConfig() = 0;

    // The lights (LED boards) and the joystick encoders' modes for the new screen.
    virtual void StartLights() = 0;
    virtual void SetGpWizBoardsToFrontEndMode() = 0;
    virtual void RunLoadConfigCommand(const std::string& name) = 0;

    virtual void ApplyCursor(bool show) = 0;
    // True while the display runs in exclusive full screen.
    virtual bool DisplayIsExclusive() = 0;
    // Releases and sets up the windowed display again; false when the set-up failed.
    virtual bool ReinitWindowedDisplay() = 0;
    // The display's mirror flag, the video slots' sound and speeds from the record.
    virtual void ApplyVideoSettings() = 0;
    virtual void StopAllVideoStreams() = 0;

    virtual bool BackgroundPlaying() = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual void StartBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void PlayUiSound(const std::string& name) = 0;

    virtual void BuildSaverImageList() = 0;
    virtual void LoadListPos() = 0;

    virtual void SleepMs(unsigned milliseconds) = 0;
};
