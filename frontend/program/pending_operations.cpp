#include "frontend/program/pending_operations.h"

#include "platform/system/system.h"

void CPendingOperations::Reached(std::string_view name) {
    if (!m_Reached.emplace(name).second) return;
    nivora::sys::Trace("#PENDING " + std::string(name) + "\r\n");
}

// ---- The overlay screens ------------------------------------------------------------------------
bool CPendingOperations::AskAccessPassword(const std::string&) { Reached("Overlay.AskAccessPassword"); return false; }
void CPendingOperations::ShowPleaseWait() { Reached("Overlay.ShowPleaseWait"); }
void CPendingOperations::BeginExitPassword(PasswordPurpose) { Reached("Overlay.BeginExitPassword"); }
void CPendingOperations::HandleExitPassword() { Reached("Overlay.HandleExitPassword"); }
void CPendingOperations::DrawExitPasswordScreen() { Reached("Overlay.DrawExitPasswordScreen"); }
bool CPendingOperations::ExitPasswordAccepted() { Reached("Overlay.ExitPasswordAccepted"); return false; }
void CPendingOperations::PaintFileChooser() { Reached("Overlay.PaintFileChooser"); }
void CPendingOperations::PaintGameInfoList() { Reached("Overlay.PaintGameInfoList"); }
void CPendingOperations::HandleChooserKey(std::uint16_t) { Reached("Overlay.HandleChooserKey"); }
void CPendingOperations::HandleGameInfoKey(std::uint16_t) { Reached("Overlay.HandleGameInfoKey"); }
void CPendingOperations::FilterCursorDown() { Reached("Overlay.FilterCursorDown"); }
void CPendingOperations::FilterCursorUp() { Reached("Overlay.FilterCursorUp"); }
void CPendingOperations::FilterCursorRight() { Reached("Overlay.FilterCursorRight"); }
void CPendingOperations::FilterCursorLeft() { Reached("Overlay.FilterCursorLeft"); }
void CPendingOperations::FilterEntryStep() { Reached("Overlay.FilterEntryStep"); }
void CPendingOperations::FilterBackspace() { Reached("Overlay.FilterBackspace"); }
void CPendingOperations::ApplyContainsFilter() { Reached("Overlay.ApplyContainsFilter"); }
bool CPendingOperations::ApplyPrefixFilter() { Reached("Overlay.ApplyPrefixFilter"); return false; }
void CPendingOperations::DrawFilterKeyboard() { Reached("Overlay.DrawFilterKeyboard"); }
void CPendingOperations::RunScreenSaver() { Reached("Overlay.RunScreenSaver"); }
void CPendingOperations::HandleMediaItemKeys() { Reached("Overlay.HandleMediaItemKeys"); }
void CPendingOperations::DrawDiagnostics() { Reached("Overlay.DrawDiagnostics"); }
void CPendingOperations::ExitSequence() { Reached("Overlay.ExitSequence"); }
bool CPendingOperations::ShutdownWindows() { Reached("Overlay.ShutdownWindows"); return false; }
void CPendingOperations::DeleteUnpackedLayoutImages() { Reached("Overlay.DeleteUnpackedLayoutImages"); }
