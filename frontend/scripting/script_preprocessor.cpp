#include "frontend/scripting/script_preprocessor.h"

#include <algorithm>
#include <optional>

#include "platform/system/system.h"

namespace {

constexpr std::string_view kConfigEventNames[] = {"OnInitConfig", "OnInputTest", "OnControlAction", "OnFrameDisplay",
                                                  "OnLayerDisplay"};
constexpr std::string_view kPluginEventNames[] = {
    "PluginInit",         "PluginLoadConfig", "PluginChangeListItem", "PluginRunGame",
    "PluginBackToNivora", "PluginExit",       "PluginKeyPressed",     "PluginRender",
    "PluginThread",       "PluginScreenSaverStart", "PluginScreenSaverStop", "PluginCoinInserted"};

constexpr std::string_view kDefEnd = "end NivoraDef";
constexpr std::string_view kEventEnd = "end NivoraEvent";

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

std::string DefErrorLine(std::string_view section) {
    return "showMessage \"Nivora Script Error :end NivoraDef not found for " + std::string(section) + "\"\r\n";
}

std::string EventErrorLine(std::string_view event) {
    return "showMessage \"Nivora Script Error :end NivoraEvent not found for " + std::string(event) + "\"\r\n";
}

// The text of the section opened by START (first occurrence) up to the next END; nullopt (with
// FOUND set) when the start is there but the end is not; nullopt with FOUND clear when it is absent.
std::optional<std::string> Section(const std::string& text, std::string_view start, std::string_view end, bool& found) {
    const std::size_t at = text.find(start);
    found = at != std::string::npos;
    if (!found) return std::nullopt;
    const std::size_t stop = text.find(end, at);
    if (stop == std::string::npos) return std::nullopt;
    const std::size_t from = at + start.size();
    return text.substr(from, stop - from);
}

// One kind of declaration ("integer", "string", "float"): false when preprocessing must stop.
bool ReadDeclarations(const std::string& section, std::string_view keyword, std::string_view max_message,
                      std::vector<std::string>& names) {
    names.clear();
    const std::size_t offset = keyword.size() + 1;
    std::size_t from = 0;
    for (std::size_t at = section.find(keyword, from); at != std::string::npos; at = section.find(keyword, from)) {
        // The keyword and one more character; at the very end of the text there is nothing to take.
        const std::size_t name_start = std::min(at + offset, section.size());
        const std::size_t semicolon = section.find(';', name_start);
        if (semicolon == std::string::npos) {
            nivora::sys::ShowMessage("Missing ';' at the end of a global variable declaration", "Nivora");
            return false;
        }
        const std::string name = Trimmed(std::string_view(section).substr(name_start, semicolon - name_start));
        if (name.find("G_") == std::string::npos) {
            nivora::sys::ShowMessage("Invalid declaration for " + name + ". 'G_' prefix missing.", "Nivora");
            return false;
        }
        if (names.size() >= kMaxGlobalsPerKind) {
            nivora::sys::ShowMessage(max_message, "Nivora");
            return false;
        }
        names.push_back(name);
        from = name_start;
    }
    return true;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) return;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

void RewriteKind(std::string& text, const std::vector<std::string>& names, std::string_view store,
                 std::string_view read) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string number = std::to_string(i);
        ReplaceAll(text, names[i] + "=", std::string(store) + number + ",");
        ReplaceAll(text, names[i], std::string(read) + number + ")");
    }
}

// Steps common to both kinds of file: globals, common functions; false when preprocessing stops.
template <std::size_t N>
bool ReadDefinitions(ScriptTexts<N>& texts, const std::string& text) {
    bool found = false;
    if (auto globals = Section(text, "NivoraDef GlobalVariables", kDefEnd, found)) {
        texts.globals_section = *globals;
        GlobalDeclarations& d = texts.declarations;
        if (!ReadDeclarations(*globals, "integer", "Max integer global variable definition reached.", d.integers))
            return false;
        if (!ReadDeclarations(*globals, "string", "Max string global variable definition reached.", d.strings))
            return false;
        if (!ReadDeclarations(*globals, "float", "Max float global variable definition reached.", d.floats))
            return false;
    } else if (found) {
        texts.globals_section = DefErrorLine("GlobalVariables");
    }
    if (auto common = Section(text, "NivoraDef CommonFunctions", kDefEnd, found)) {
        texts.common_functions = *common;
    } else if (found) {
        texts.common_functions = DefErrorLine("CommonFunctions");
    }
    return true;
}

// One event's text; MISSING_END is what it becomes when its end marker is missing.
template <std::size_t N>
void ReadEvent(ScriptTexts<N>& texts, const std::string& text, std::size_t index, std::string_view name,
               const std::string& missing_end) {
    bool found = false;
    if (auto body = Section(text, "NivoraEvent " + std::string(name), kEventEnd, found)) {
        std::string event = texts.common_functions + "\r\n" + *body;
        RewriteGlobalVariables(event, texts.declarations);
        texts.events[index] = std::move(event);
    } else if (found) {
        texts.events[index] = missing_end;
    }
}

}  // namespace

std::string_view ConfigEventName(ConfigEvent event) { return kConfigEventNames[static_cast<std::size_t>(event)]; }
std::string_view PluginEventName(PluginEvent event) { return kPluginEventNames[static_cast<std::size_t>(event)]; }

void RewriteGlobalVariables(std::string& text, const GlobalDeclarations& declarations) {
    RewriteKind(text, declarations.integers, "StoreIntVar ", "GetIntVar(");
    RewriteKind(text, declarations.strings, "StoreStringVar ", "GetStringVar(");
    RewriteKind(text, declarations.floats, "StoreFloatVar ", "GetFloatVar(");
}

ConfigScriptOptions PreprocessConfigScript(ConfigScriptTexts& texts, const std::string& text) {
    texts.whole = text;
    const auto flag = [&](std::string_view option) {
        return text.find(option) != std::string::npos ? std::string("YES") : std::string("NO");
    };
    ConfigScriptOptions options{flag("FRAMESCRIPT=YES;"), flag("CONTROLSCRIPT=YES;"), flag("LAYERSCRIPT=YES;"),
                                flag("INPUTSCRIPT=YES;")};
    if (!ReadDefinitions(texts, text)) return options;
    for (std::size_t i = 0; i < kConfigEventCount; ++i)
        ReadEvent(texts, text, i, kConfigEventNames[i], EventErrorLine(kConfigEventNames[i]));
    return options;
}

void PreprocessPluginScript(PluginScriptTexts& texts, const std::string& text) {
    texts.whole = text;
    texts.has_render = text.find("NivoraEvent PluginRender") != std::string::npos;
    if (!ReadDefinitions(texts, text)) return;
    for (std::size_t i = 0; i < kPluginEventCount; ++i) {
        const auto event = static_cast<PluginEvent>(i);
        const bool quiet_end = event == PluginEvent::PluginScreenSaverStart ||
                               event == PluginEvent::PluginScreenSaverStop ||
                               event == PluginEvent::PluginCoinInserted;
        ReadEvent(texts, text, i, kPluginEventNames[i], quiet_end ? std::string() : EventErrorLine(kPluginEventNames[i]));
    }
}
