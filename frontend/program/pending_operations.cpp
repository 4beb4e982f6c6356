#include "frontend/program/pending_operations.h"

#include "platform/system/system.h"

void CPendingOperations::Reached(std::string_view name) {
    if (!m_Reached.emplace(name).second) return;
    nivora::sys::Trace("#PENDING " + std::string(name) + "\r\n");
}

// ---- The overlay screens ------------------------------------------------------------------------
void CPendingOperations::RunScreenSaver() { Reached("Overlay.RunScreenSaver"); }
void CPendingOperations::HandleMediaItemKeys() { Reached("Overlay.HandleMediaItemKeys"); }
void CPendingOperations::DrawDiagnostics() { Reached("Overlay.DrawDiagnostics"); }
void CPendingOperations::DeleteUnpackedLayoutImages() { Reached("Overlay.DeleteUnpackedLayoutImages"); }
