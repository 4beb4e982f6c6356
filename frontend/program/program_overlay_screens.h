// The running program's overlay screens: the filter keyboard, the exit and parental password
// screens, the please-wait picture and the exit sequence, drawn with the display engine over the
// browsing screen. What is still to come of this concern (the choosers, the screen saver, the
// device diagnostics) goes on to the pending operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontend/core/exit_sequence.h"
#include "frontend/core/filter_keyboard.h"
#include "frontend/core/overlay_screens.h"
#include "frontend/core/password_entry.h"
#include "platform/events/message_queue.h"
#include "platform/process/launcher.h"

class CPendingOperations;
class CProgramLaunch;
class IDisplayControl;
class IRenderServices;
class IUiSoundPlayer;
class ILights;
class IMusicPlayer;
class IPluginEvents;
class IVideoSlots;

// The filter keyboard's cursor and text; kept from one opening to the next and across screens.
extern TFilterCursor g_FilterCursor;
extern std::string g_strFilterText;

struct OverlayParts {
    nivora::events::MessageQueue& queue;
    CProgramLaunch& launch;  // used only once the program is running (it is built after this)
    IMusicPlayer& music;
    IVideoSlots& videos;
    IDisplayControl& display;
    ILights& lights;
    IPluginEvents& plugins;
    CPendingOperations& pending;
    nivora::process::Launcher& processes;
    IUiSoundPlayer& sounds;
    IRenderServices& render;  // built after this; used only once the program runs
};

class CProgramOverlayScreens final : public IOverlayScreens, private IExitSequenceHost {
public:
    explicit CProgramOverlayScreens(const OverlayParts& parts) : m_Parts(parts) {}

    // IOverlayScreens
    bool AskAccessPassword(const std::string& password) override;
    bool ConfirmDeferredAccess() override;
    void ShowPleaseWait() override;
    void BeginExitPassword(PasswordPurpose purpose) override;
    void HandleExitPassword() override;
    void DrawExitPasswordScreen() override;
    bool ExitPasswordAccepted() override;
    void PaintFileChooser() override;
    void PaintGameInfoList() override;
    void HandleChooserKey(std::uint16_t vk) override;
    void HandleGameInfoKey(std::uint16_t vk) override;
    void FilterCursorDown() override;
    void FilterCursorUp() override;
    void FilterCursorRight() override;
    void FilterCursorLeft() override;
    void FilterEntryStep() override;
    void FilterBackspace() override;
    void ApplyContainsFilter() override;
    bool ApplyPrefixFilter() override;
    void DrawFilterKeyboard() override;
    void RunScreenSaver() override;
    void HandleMediaItemKeys() override;
    void DrawDiagnostics() override;
    void ExitSequence() override;
    bool ShutdownWindows() override;
    void DeleteUnpackedLayoutImages() override;

private:
    // IExitSequenceHost
    void PlayExitLightScript() override;
    void ShutDownLights() override;
    void SetGpWizBoardMode(int board, int mode) override;
    void RaisePluginExit() override;
    bool FileExists(const std::string& path) override;
    void ClearBackSurface() override;
    void DrawGreetingsPicture(const std::string& path) override;
    void DrawBuiltInGreetings() override;
    void DrawThankYouLine() override;
    void PresentFrame() override;
    void SleepMs(unsigned milliseconds) override;
    bool WriteRunLog(const CStrArray& entries) override;

    // The front end leaves after an accepted exit code; false when a full-screen video was playing,
    // which the code only stops.
    bool LeaveAfterExitCode();
    // Fills the chooser list with the game's lines of an information file and gives it its look.
    void ShowGameInfoList(const std::string& file, const std::string& game);

    OverlayParts m_Parts;
    CPasswordEntry m_ExitCode{'X'};
    PasswordPurpose m_ePasswordPurpose = PasswordPurpose::Exit;
    bool m_bExitPasswordAccepted = false;
    std::optional<std::string> m_DeferredAccessCode;  // never logged or shown
};
