// The operations whose subsystems are still to come: the overlay screens. Each one, on its first call, writes one
// trace line "#PENDING <name>" and then does nothing; a pending operation that answers gives the
// answer of a cabinet without that subsystem (no script, no plug-in, no password asked). The list
// only shrinks: every operation a later change builds leaves this class for the program's real
// class of its concern, and the checked-in list of names in the tests goes with it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "frontend/core/overlay_screens.h"

class CPendingOperations final : public IOverlayScreens {
public:
    // IOverlayScreens
    bool AskAccessPassword(const std::string& password) override;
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
    // Writes "#PENDING <NAME>" the first time NAME is reached.
    void Reached(std::string_view name);

    std::set<std::string, std::less<>> m_Reached;
};
