// The ROM files of a screen as the list editors collect them, and the program-folder rule for the
// paths the editors read from a configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

// PATH as the front end reads it: an absolute path (a drive form such as "C:\Mame" or a rooted one)
// as it stands, any other relative to the program folder APP_DIR.
std::string FromProgramFolder(std::string_view app_dir, std::string_view path);

// The ROM files of the screen whose configuration file is CONFIG_PATH, named relative to its ROMDIR
// ("sub\game.zip" for a file in a sub-folder), sub-folders included: every file matching "*." +
// ROMEXTENSION, or, when MULTIEXTENSION is exactly "YES", one pass per "EXT=" line of the file with
// the extension after that line's "=". nullopt when ROMDIR is not an existing folder.
std::optional<std::vector<std::string>> CollectRomFiles(std::string_view config_path, std::string_view app_dir);

// The filter files of the program folder ("projects\filters\*.fil"), by name without extension, in
// the case-insensitive order.
std::vector<std::string> ListFilterNames(std::string_view app_dir);
// The lines of filter NAME; empty when it cannot be read.
std::vector<std::string> ReadFilter(std::string_view app_dir, std::string_view name);
// APP_DIR + "\projects\filters\".
std::string FilterFolder(std::string_view app_dir);

} // namespace nivora::studio
