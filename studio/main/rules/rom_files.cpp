/*
 * Collects a screen's ROM files from the folder its configuration names, and lists and reads the
 * saved filters of the program folder. The ROM folder is first resolved against the program
 * folder, then searched once per extension, with the results gathered in one list. A missing
 * folder gives nullopt, which callers can tell apart from an existing folder without matches.
 */
#include "studio/main/rules/rom_files.h"

#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"

namespace nivora::studio {

std::string FromProgramFolder(std::string_view app_dir, std::string_view path) {
    // An empty path stays empty instead of becoming the program folder itself; CollectRomFiles
    // relies on this to return nullopt when ROMDIR has no value.
    if (path.empty() || files::IsAbsolutePath(path)) return std::string(path);
    return std::string(app_dir) + "\\" + std::string(path);
}

std::optional<std::vector<std::string>> CollectRomFiles(std::string_view config_path, std::string_view app_dir) {
    const ConfigFile config = ConfigFile::Load(config_path);
    std::string rom_dir = FromProgramFolder(app_dir, config.Get("ROMDIR"));
    if (rom_dir.empty() || !files::FolderExists(rom_dir)) return std::nullopt;
    while (rom_dir.size() > 1 && (rom_dir.back() == '\\' || rom_dir.back() == '/')) rom_dir.pop_back();
    std::vector<std::string> out;
    if (config.Get("MULTIEXTENSION") != "YES") {
        FindFiles(rom_dir, "*." + config.Get("ROMEXTENSION"), rom_dir, out, true);
    } else {
        // The raw lines are walked because EXT= may occur many times: EXT=zip and EXT=7z give one
        // search for "*.zip" and one for "*.7z", in file order.
        for (const auto& line : config.lines()) {
            if (!line.starts_with("EXT=")) continue;
            FindFiles(rom_dir, "*." + line.substr(line.find('=') + 1), rom_dir, out, true);
        }
    }
    return out;
}

std::string FilterFolder(std::string_view app_dir) { return std::string(app_dir) + "\\projects\\filters\\"; }

std::vector<std::string> ListFilterNames(std::string_view app_dir) {
    std::vector<std::string> names;
    for (const auto& file : files::ListFolder(FilterFolder(app_dir), "*.Fil", files::EntryKind::File))
        names.push_back(StripExtension(file));
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return files::NtfsLess(a, b); });
    return names;
}

std::vector<std::string> ReadFilter(std::string_view app_dir, std::string_view name) {
    // A filter that cannot be read gives the same empty list as an empty filter file.
    return files::ReadLines(FilterFolder(app_dir) + std::string(name) + ".fil").value_or(std::vector<std::string>{});
}

} // namespace nivora::studio
