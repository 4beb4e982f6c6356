// The script host: the configuration script's context and the 32 plug-in slots' contexts, each an
// engine of platform/script, the context's script object (named item "ScriptObject", its methods
// reachable by bare name) and its preprocessed texts. It runs one event text at a time, shows the
// script error dialog and ends the front end after a script error, fills the plug-in slots of a
// configuration and raises the plug-in events.
//
// Every run is bounded by the engine's step limit (kScriptStepLimit statements and loop turns), so
// an endless loop in a frame event stops with the error dialog instead of freezing the cabinet.
// An engine is never freed while one of its runs is on the stack (a plug-in whose event activates
// a configuration re-creates every engine): each run holds its engine until it returns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/core/front_end_state.h"  // g_bScriptsSuspended: while set, no event text runs
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_preprocessor.h"

namespace nivora::script {
class Engine;
}

inline constexpr int kPluginSlotCount = 32;
// Statements and loop turns one event text may take.
inline constexpr std::uint64_t kScriptStepLimit = 5'000'000;
// Plug-in events raised from inside plug-in events, deepest.
inline constexpr int kMaxNestedPluginEvents = 4;

// The last filled plug-in slot: loaded plug-ins minus one; events go to slots 0 to it.
extern int g_nLastPlugin;

// What the host shows and does when a script fails.
struct ScriptFailure {
    std::string script;      // the event text that failed
    std::string error;       // the formatted error text
    std::string line_text;   // the text of the error line, trimmed
    int line = 0;            // zero-based, within the text's lines
};

// The error's text as the dialog shows it.
std::string FormatScriptError(const std::string& description, const std::string& source, int line,
                              std::int32_t number);
// The dialog's whole text for FAILURE.
std::string ScriptErrorDialogText(const ScriptFailure& failure);

class CScriptHost {
public:
    struct Hooks {
        // Ends the front end after the current message (the quit message).
        std::function<void()> post_quit;
        // True once the display engine's surfaces exist.
        std::function<bool()> display_ready;
        // Paints the main screen (before PluginChangeListItem runs).
        std::function<void()> paint_main_screen;
    };
    explicit CScriptHost(Hooks hooks);
    ~CScriptHost();
    CScriptHost(const CScriptHost&) = delete;
    CScriptHost& operator=(const CScriptHost&) = delete;

    // The configuration context.
    void StartConfigScriptEngine();
    bool ConfigScriptReady() const { return m_Config.ready; }
    void PreprocessConfigScript(const std::string& text);
    void RunConfigScript(const std::string& text);
    void RunConfigEvent(ConfigEvent event);
    const ConfigScriptTexts& ConfigTexts() const { return m_ConfigTexts; }
    CScriptObject& ConfigObject() { return *m_Config.object; }

    // The plug-in slots.
    void StartPluginEngine(int slot);
    bool PluginReady(int slot) const;
    // Fills the slots for the configuration file NAME (PLUGINBROWSE, PLUGINDIR of g_Config).
    void LoadPlugins(const std::string& config_name);
    // Releases and re-creates the 32 engines; each ready one is handed the shared data.
    void RecreatePluginEngines();
    void RunPluginScript(const std::string& text, int slot);
    const PluginScriptTexts& PluginTexts(int slot) const { return m_PluginTexts[Index(slot)]; }
    const std::string& PluginName(int slot) const { return m_PluginNames[Index(slot)]; }
    CScriptObject& PluginObject(int slot) { return *m_Plugins[Index(slot)].object; }

    // The raisers; each writes its trace first (PluginRender none).
    void RaisePluginLoadConfig();
    void RaisePluginRunGame();
    void RaisePluginBackToNivora();
    void RaisePluginRender();
    void RaisePluginExit();
    void RaisePluginScreenSaverStart();
    void RaisePluginScreenSaverStop();
    bool RaisePluginKeyPressed();
    void NotifyListItemChanged();

    // Writes the selected game's values into slot SLOT's object (ready slots only).
    void PublishListState(int slot);
    void PublishListStateToPlugins();

    // The shared data pointers (configuration record, lists, title table) for OBJECT.
    static void BindSharedData(CScriptObject& object);

    // Runs of every context so far that failed (tests read the last one).
    const ScriptFailure* LastFailure() const { return m_LastFailure ? &*m_LastFailure : nullptr; }

private:
    struct Context {
        std::shared_ptr<nivora::script::Engine> engine;
        std::shared_ptr<CScriptObject> object = std::make_shared<CScriptObject>();
        bool ready = false;
        bool quiet = false;
    };

    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
    bool StartEngine(Context& context);
    void Run(Context& context, const std::string& text, bool plugin);
    void Raise(std::string_view trace, PluginEvent event, bool render_only = false);
    void SetReady(int slot, bool ready);

    Hooks m_Hooks;
    Context m_Config;
    std::array<Context, kPluginSlotCount> m_Plugins;
    ConfigScriptTexts m_ConfigTexts;
    std::array<PluginScriptTexts, kPluginSlotCount> m_PluginTexts;
    std::array<std::string, kPluginSlotCount> m_PluginNames;
    std::optional<ScriptFailure> m_LastFailure;
    int m_nEventDepth = 0;
    bool m_bFailed = false;
};
