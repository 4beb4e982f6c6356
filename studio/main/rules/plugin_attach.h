// The plug-ins of a screen: the order list the front end fills its plug-in slots from, the parameter
// files ".plugcfg" and the help a parameter's name calls for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/start.h"

namespace nivora::studio {

inline constexpr std::size_t kMaxAttachedPlugins = 30;

// APP_DIR + "\plugins\".
std::string PluginsFolder(std::string_view app_dir);
// The ".nivplug" files of the plugins folder, by name.
std::vector<std::string> ListPluginFiles(std::string_view app_dir);
// The order list of the screen whose configuration is CONFIG_PATH: the plugins folder, the file name
// (the part after the last "\" or "/") and ".plugin.load".
std::string PluginOrderListPath(std::string_view app_dir, std::string_view config_path);
// ">": appends NAME unless the list holds it (case ignored) or holds 30 entries; true when appended.
bool AttachPlugin(std::vector<std::string>& attached, const std::string& name);
// The parameter file's name: PLUGIN with its first "nivplug" (case ignored) replaced by "plugcfg".
std::string PluginParamFileName(std::string_view plugin);

// What the parameter editor offers for a key, by its name.
struct ParamHelp {
    bool key_code = false;    // contains "KEYCODE"
    bool folder = false;      // ends in "DIR" (its first "DIR")
    bool file = false;        // contains "FILE"
    std::string file_filter;  // "bmp File|*.bmp"; "* File|*.*" without an extension
    bool operator==(const ParamHelp&) const = default;
};
ParamHelp HelpForParam(std::string_view key);

// One line of a parameter file: the text before the first "=" and after it.
struct ParamRow {
    std::string key;
    std::string value;
    bool operator==(const ParamRow&) const = default;
};
std::vector<ParamRow> ParamRowsFromLines(const std::vector<std::string>& lines);
std::vector<std::string> ParamRowLines(const std::vector<ParamRow>& rows);

// The outside configuration program a parameter file names (key CONFIGTOOL, case ignored), as a start
// request: its command line split into arguments, the program relative to the plugins folder, no shell.
// nullopt without the key (or with an empty value).
std::optional<process::StartRequest> ConfigToolRequest(const std::vector<ParamRow>& rows, std::string_view app_dir);

} // namespace nivora::studio
