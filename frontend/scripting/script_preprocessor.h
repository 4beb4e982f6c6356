// The script files' preprocessor: a configuration script or a plug-in file cut into its sections,
// its declared globals turned into calls on the script object's variable stores, one ready-to-run
// text kept per event. The replacement is plain text replacement on purpose: owners' scripts are
// written against it, edge cases included (a name inside a longer name, a comparison "G_x=3").
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The configuration script's events, in the order the preprocessor fills them.
enum class ConfigEvent { OnInitConfig, OnInputTest, OnControlAction, OnFrameDisplay, OnLayerDisplay };
inline constexpr std::size_t kConfigEventCount = 5;

// A plug-in file's events, in the order the preprocessor fills them.
enum class PluginEvent {
    PluginInit,
    PluginLoadConfig,
    PluginChangeListItem,
    PluginRunGame,
    PluginBackToNivora,
    PluginExit,
    PluginKeyPressed,
    PluginRender,
    PluginThread,
    PluginScreenSaverStart,
    PluginScreenSaverStop,
    PluginCoinInserted,
};
inline constexpr std::size_t kPluginEventCount = 12;

std::string_view ConfigEventName(ConfigEvent event);
std::string_view PluginEventName(PluginEvent event);

// The declared globals of one context: a name's position in its list is its slot in the store.
struct GlobalDeclarations {
    std::vector<std::string> integers;
    std::vector<std::string> strings;
    std::vector<std::string> floats;
};
inline constexpr std::size_t kMaxGlobalsPerKind = 255;

// What one context keeps from one preprocessing to the next: a section a later file lacks leaves
// the earlier text in place.
template <std::size_t EventCount>
struct ScriptTexts {
    std::string whole;
    std::string globals_section;
    std::string common_functions;
    std::array<std::string, EventCount> events;
    GlobalDeclarations declarations;
};
using ConfigScriptTexts = ScriptTexts<kConfigEventCount>;

struct PluginScriptTexts : ScriptTexts<kPluginEventCount> {
    // The file has a "NivoraEvent PluginRender" section.
    bool has_render = false;
};

// The configuration script's option flags, "YES" or "NO" each.
struct ConfigScriptOptions {
    std::string frame = "NO";
    std::string control = "NO";
    std::string layer = "NO";
    std::string input = "NO";
};

// Fills the configuration context from the file's whole TEXT and answers its option flags.
// A bad declaration shows its message box and stops: the event texts keep their earlier contents.
ConfigScriptOptions PreprocessConfigScript(ConfigScriptTexts& texts, const std::string& text);
// Fills one plug-in slot's context from the file's whole TEXT.
void PreprocessPluginScript(PluginScriptTexts& texts, const std::string& text);
// Replaces the declared names in TEXT: "name=" by a store call, every other occurrence by a read.
void RewriteGlobalVariables(std::string& text, const GlobalDeclarations& declarations);
