/*
 * Takes map rows apart and builds them again. The two readers split a row at its first double
 * quote, and ApplySubLayout uses the game reader to rebuild a row around another entry. The
 * choices come from sub-folders and the default rows from ROM files; the caller holds the rows and
 * the marks between calls.
 */
#include "studio/main/rules/layout_map.h"

#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

std::string MapRowGame(std::string_view row) { return Trim(row.substr(0, row.find('"'))); }

// Trims before dropping the last character, so that blanks after the closing quote do not take its
// place: pacman "maze" leaves maze" and then maze.
std::string MapRowSubLayout(std::string_view row) {
    const auto quote = row.find('"');
    if (quote == std::string_view::npos) return {};
    std::string rest = Trim(row.substr(quote + 1));
    if (!rest.empty()) rest.pop_back();
    return rest;
}

std::vector<std::string> ListSubLayouts(std::string_view layout_dir) {
    if (!files::FolderExists(layout_dir)) throw StudioError("Cannot open folder \"" + std::string(layout_dir) + "\".");
    auto folders = files::ListFolder(layout_dir, "*.*", files::EntryKind::Folder);
    if (folders.empty()) return {};
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) { return files::NtfsLess(a, b); });
    // The default entry is put in after the sort, so it stays first whatever the folders are
    // called.
    std::vector<std::string> entries = {"[_Default_]"};
    for (const auto& f : folders) entries.push_back("[" + f + "]");
    return entries;
}

std::vector<std::string> DefaultMapRows(std::string_view rom_dir, std::string_view extension) {
    auto names = files::ListFolder(rom_dir, "*." + std::string(extension), files::EntryKind::File);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return files::NtfsLess(a, b); });
    std::vector<std::string> rows;
    for (const auto& n : names) {
        const std::string game = StripExtension(n);
        rows.push_back(game + " \"" + game + "\"");
    }
    return rows;
}

// Whatever followed the game in ROW is dropped: pacman "old" with the entry [maze] gives pacman
// "maze".
std::string ApplySubLayout(std::string_view row, std::string_view entry) {
    std::string value(entry);
    if (const auto open = value.find('['); open != std::string::npos) value[open] = '"';
    if (const auto close = value.find(']'); close != std::string::npos) value[close] = '"';
    return MapRowGame(row) + " " + value;
}

void SelectByFilter(const std::vector<std::string>& rows, const std::vector<std::string>& filter_lines,
                    std::vector<bool>& selected) {
    // New places start as false while earlier marks survive, so successive filters add up.
    selected.resize(rows.size());
    for (const auto& line : filter_lines) {
        if (line.empty()) continue;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].find(line) != std::string::npos) selected[i] = true;
    }
}

} // namespace nivora::studio
