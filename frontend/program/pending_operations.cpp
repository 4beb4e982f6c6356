#include "frontend/program/pending_operations.h"

#include "platform/system/system.h"

void CPendingOperations::Reached(std::string_view name) {
    if (!m_Reached.emplace(name).second) return;
    nivora::sys::Trace("#PENDING " + std::string(name) + "\r\n");
}

// ---- The configuration script's host ------------------------------------------------------------
bool CPendingOperations::StartEngine() { Reached("ConfigScript.StartEngine"); return false; }
bool CPendingOperations::Ready() { Reached("ConfigScript.Ready"); return false; }
void CPendingOperations::BindObjects() { Reached("ConfigScript.BindObjects"); }
void CPendingOperations::Preprocess(const std::string&) { Reached("ConfigScript.Preprocess"); }
void CPendingOperations::RunOnInitConfig() { Reached("ConfigScript.RunOnInitConfig"); }
void CPendingOperations::RunSection(ConfigScriptSection) { Reached("ConfigScript.RunSection"); }
void CPendingOperations::RunOnControlAction() { Reached("ConfigScript.RunOnControlAction"); }
void CPendingOperations::RunOnInputTest() { Reached("ConfigScript.RunOnInputTest"); }
void CPendingOperations::SetSelectedGame(const std::string&, int) { Reached("ConfigScript.SetSelectedGame"); }
void CPendingOperations::SetPluginSelectedGame(int, const std::string&, int) {
    Reached("ConfigScript.SetPluginSelectedGame");
}
bool CPendingOperations::PluginReady(int) { Reached("ConfigScript.PluginReady"); return false; }
void CPendingOperations::SetCurrentLayer(int) { Reached("ConfigScript.SetCurrentLayer"); }
void CPendingOperations::RaisePluginRender() { Reached("ConfigScript.RaisePluginRender"); }
void CPendingOperations::SetKeyCode(std::uint16_t) { Reached("ConfigScript.SetKeyCode"); }
void CPendingOperations::SetPointerPosition(int, int) { Reached("ConfigScript.SetPointerPosition"); }
void CPendingOperations::SetPointerButton1(bool) { Reached("ConfigScript.SetPointerButton1"); }
void CPendingOperations::SetPointerButton2(bool) { Reached("ConfigScript.SetPointerButton2"); }
void CPendingOperations::SetActionKeyPressed(const std::string&) { Reached("ConfigScript.SetActionKeyPressed"); }
void CPendingOperations::StartConfigScriptEngine() { Reached("ConfigScript.StartConfigScriptEngine"); }
void CPendingOperations::BindConfigScriptObject() { Reached("ConfigScript.BindConfigScriptObject"); }

// ---- The plug-ins' events -----------------------------------------------------------------------
// The events already write their trace line, as the plug-ins' host will go on doing.
void CPendingOperations::ReloadPlugins(const std::string&) { Reached("Plugins.ReloadPlugins"); }
void CPendingOperations::PublishConfigNames() { Reached("Plugins.PublishConfigNames"); }
void CPendingOperations::PublishListState() { Reached("Plugins.PublishListState"); }
void CPendingOperations::RaiseLoadConfig() { Reached("Plugins.RaiseLoadConfig"); }
void CPendingOperations::RaiseRunGame() {
    Reached("Plugins.RaiseRunGame");
    nivora::sys::Trace("\r\n#PLUGIN:_RunGame");
}
void CPendingOperations::RaiseBackToFrontEnd() {
    Reached("Plugins.RaiseBackToFrontEnd");
    nivora::sys::Trace("\r\n#PLUGIN:_BackToNivora");
}
void CPendingOperations::RaiseListItemChanged() {
    Reached("Plugins.RaiseListItemChanged");
    nivora::sys::Trace("\r\n#PLUGIN:_ChangeListItem");
}
void CPendingOperations::RaiseScreenSaverStart() { Reached("Plugins.RaiseScreenSaverStart"); }
void CPendingOperations::RaiseScreenSaverStop() { Reached("Plugins.RaiseScreenSaverStop"); }
void CPendingOperations::RaiseExit() {
    Reached("Plugins.RaiseExit");
    nivora::sys::Trace("\r\n#PLUGIN:_Exit");
}
void CPendingOperations::SetActionKeyWord(const std::string&) { Reached("Plugins.SetActionKeyWord"); }
bool CPendingOperations::RaiseKeyPressed() { Reached("Plugins.RaiseKeyPressed"); return false; }

// ---- The overlay screens ------------------------------------------------------------------------
void CPendingOperations::RunScreenSaver() { Reached("Overlay.RunScreenSaver"); }
void CPendingOperations::HandleMediaItemKeys() { Reached("Overlay.HandleMediaItemKeys"); }
void CPendingOperations::DrawDiagnostics() { Reached("Overlay.DrawDiagnostics"); }
void CPendingOperations::DeleteUnpackedLayoutImages() { Reached("Overlay.DeleteUnpackedLayoutImages"); }
