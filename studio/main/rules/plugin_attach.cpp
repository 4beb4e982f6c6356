/*
 * Handles the plug-ins attached to a screen and their parameter files. Plug-ins are listed from
 * the plugins folder and attached to a list the caller owns; each plug-in's name leads to its
 * parameter file name, whose lines become rows for editing and lines again for saving.
 * HelpForParam picks the editing aid from a key's name, and ConfigToolRequest prepares, but does
 * not start, the tool named in the rows.
 */
#include "studio/main/rules/plugin_attach.h"

#include <algorithm>

#include "platform/files/files.h"
#include "platform/process/command_line.h"
#include "studio/main/rules/config_file.h"

namespace nivora::studio {

std::string PluginsFolder(std::string_view app_dir) { return std::string(app_dir) + "\\plugins\\"; }

std::vector<std::string> ListPluginFiles(std::string_view app_dir) {
    auto names = files::ListFolder(PluginsFolder(app_dir), "*.nivplug", files::EntryKind::File);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return files::NtfsLess(a, b); });
    return names;
}

// Only the file name of CONFIG_PATH is used: C:\cfg\a.ini gives a.ini.plugin.load in the plugins
// folder.
std::string PluginOrderListPath(std::string_view app_dir, std::string_view config_path) {
    const auto sep = config_path.find_last_of("\\/");
    const std::string_view name = sep == std::string_view::npos ? config_path : config_path.substr(sep + 1);
    return PluginsFolder(app_dir) + std::string(name) + ".plugin.load";
}

bool AttachPlugin(std::vector<std::string>& attached, const std::string& name) {
    if (attached.size() >= kMaxAttachedPlugins) return false;
    for (const auto& a : attached)
        if (files::EqualsNoCase(a, name)) return false;
    attached.push_back(name);
    return true;
}

// The position found in the lower-cased copy also fits the original, because ASCII lowering keeps
// the length. The 7 is the length of "nivplug": Lamp.NIVPLUG becomes Lamp.plugcfg.
std::string PluginParamFileName(std::string_view plugin) {
    const auto at = files::ToLowerAscii(plugin).find("nivplug");
    if (at == std::string::npos) return std::string(plugin);
    return std::string(plugin.substr(0, at)) + "plugcfg" + std::string(plugin.substr(at + 7));
}

ParamHelp HelpForParam(std::string_view key) {
    const std::string upper = files::ToUpperAscii(key);
    ParamHelp help;
    help.key_code = upper.find("KEYCODE") != std::string::npos;
    const auto dir = upper.find("DIR");
    // The first "DIR" must end the key: ROMDIR has it at 3, and 3 + 3 is its length of 6, while
    // DIRECTORY does not qualify.
    help.folder = dir != std::string::npos && dir + 3 == upper.size();
    const auto file = upper.find("FILE");
    if (file != std::string::npos) {
        help.file = true;
        // The text after "FILE" is the extension, taken from KEY to keep its case: SOUNDFILEwav
        // gives "wav File|*.wav", and ROMFILE gives "* File|*.*".
        std::string extension = Trim(key.substr(file + 4));
        if (extension.empty()) extension = "*";
        help.file_filter = extension + " File|*." + extension;
    }
    return help;
}

std::vector<ParamRow> ParamRowsFromLines(const std::vector<std::string>& lines) {
    std::vector<ParamRow> rows;
    for (const auto& l : lines) {
        // Only the first "=" splits, so a value may hold more of them.
        const auto eq = l.find('=');
        if (eq == std::string::npos) rows.push_back({l, ""});
        else rows.push_back({l.substr(0, eq), l.substr(eq + 1)});
    }
    return rows;
}

std::vector<std::string> ParamRowLines(const std::vector<ParamRow>& rows) {
    std::vector<std::string> lines;
    for (const auto& r : rows) lines.push_back(r.key + "=" + r.value);
    return lines;
}

std::optional<process::StartRequest> ConfigToolRequest(const std::vector<ParamRow>& rows, std::string_view app_dir) {
    for (const auto& r : rows) {
        // The first CONFIGTOOL row decides, even when its value is empty. Only the program name
        // gets the plugins folder in front; the arguments stay as split.
        if (!files::EqualsNoCase(r.key, "CONFIGTOOL")) continue;
        auto args = process::SplitCommandLine(r.value);
        if (args.empty()) return std::nullopt;
        args[0] = PluginsFolder(app_dir) + args[0];
        process::StartRequest request;
        request.args = std::move(args);
        request.work_folder = process::WorkFolder::Program;
        return request;
    }
    return std::nullopt;
}

} // namespace nivora::studio
