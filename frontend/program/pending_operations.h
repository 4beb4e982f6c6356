// The operations whose subsystems are still to come: the configuration script's host and the
// plug-ins' events, and the overlay screens. Each one, on its first call, writes one
// trace line "#PENDING <name>" and then does nothing; a pending operation that answers gives the
// answer of a cabinet without that subsystem (no script, no plug-in, no password asked). The list
// only shrinks: every operation a later change builds leaves this class for the program's real
// class of its concern, and the checked-in list of names in the tests goes with it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "frontend/core/plugin_events.h"
#include "frontend/scripting/config_script.h"
#include "frontend/scripting/script_services.h"

class CPendingOperations final : public IConfigScript,
                                 public IScriptServices,
                                 public IPluginEvents {
public:
    // IConfigScript
    bool StartEngine() override;
    bool Ready() override;
    void BindObjects() override;
    void Preprocess(const std::string& text) override;
    void RunOnInitConfig() override;
    void RunSection(ConfigScriptSection section) override;
    void RunOnControlAction() override;
    void RunOnInputTest() override;
    void SetSelectedGame(const std::string& key, int index) override;
    void SetPluginSelectedGame(int slot, const std::string& key, int index) override;
    bool PluginReady(int slot) override;
    void SetCurrentLayer(int layer) override;
    void RaisePluginRender() override;
    void SetKeyCode(std::uint16_t vk) override;
    void SetPointerPosition(int x, int y) override;
    void SetPointerButton1(bool down) override;
    void SetPointerButton2(bool down) override;
    void SetActionKeyPressed(const std::string& word) override;

    // IScriptServices
    void StartConfigScriptEngine() override;
    void BindConfigScriptObject() override;

    // IPluginEvents
    void ReloadPlugins(const std::string& active_name) override;
    void PublishConfigNames() override;
    void PublishListState() override;
    void RaiseLoadConfig() override;
    void RaiseRunGame() override;
    void RaiseBackToFrontEnd() override;
    void RaiseListItemChanged() override;
    void RaiseScreenSaverStart() override;
    void RaiseScreenSaverStop() override;
    void RaiseExit() override;
    void SetActionKeyWord(const std::string& word) override;
    bool RaiseKeyPressed() override;

    // The overlay screens still to come (the overlay screens' class hands these on).
    void RunScreenSaver();
    void HandleMediaItemKeys();
    void DrawDiagnostics();
    void DeleteUnpackedLayoutImages();

private:
    // Writes "#PENDING <NAME>" the first time NAME is reached.
    void Reached(std::string_view name);

    std::set<std::string, std::less<>> m_Reached;
};
