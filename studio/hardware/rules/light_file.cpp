/*
 * Builds and reads the text lines of light files and makes the sorted game lists shown for them.
 * Port-map lines are parsed into wired outputs, and each output of a lit control becomes a PB line
 * and its SB line. The wiring index does that parsing once and then answers by control name, in
 * the same order as a direct scan. Both game list builders share one ordering, which keeps the
 * default entry in front.
 */
#include "studio/hardware/rules/light_file.h"

#include <algorithm>
#include <cctype>

#include "platform/files/files.h"
#include "studio/hardware/rules/port_map.h"

namespace nivora::studio::hardware {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The casts to unsigned char are needed because tolower is undefined for negative char values,
// which bytes above 127 can be.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

void AddControlLines(std::string_view control, const std::vector<std::string>& map_lines,
                     std::vector<std::string>& lines) {
    for (const auto& map_line : map_lines) {
        const auto wired = ParseWiredOutput(map_line);
        // Lines that don't parse as a wired output are passed over, and the control name must
        // match exactly, letter case included.
        if (!wired || wired->control != control) continue;
        const std::string prefix = std::string(control);
        lines.push_back(prefix + "/PB:" + wired->board + "," + wired->output + ";" + wired->level);
        lines.push_back(prefix + "/SB:" + wired->board + "," + wired->output);
    }
}

WiringIndex::WiringIndex(const std::vector<std::string>& map_lines) {
    for (const auto& map_line : map_lines) {
        const auto wired = ParseWiredOutput(map_line);
        if (!wired) continue;
        // The qualifier reaches the free function, which the member of the same name would
        // otherwise hide. Passing one map line at a time appends its pair under its own control,
        // so each control's pairs stay in map order.
        hardware::AddControlLines(wired->control, {map_line}, pairs_[wired->control]);
    }
}

void WiringIndex::AddControlLines(std::string_view control, std::vector<std::string>& lines) const {
    const auto found = pairs_.find(std::string(control));
    if (found != pairs_.end()) lines.insert(lines.end(), found->second.begin(), found->second.end());
}

void RemoveControlLines(std::string_view control, std::vector<std::string>& lines) {
    std::erase_if(lines, [&](const std::string& line) {
        const auto slash = line.find('/');
        // The whole name before the slash must match: removing "P1B1" leaves a line that starts
        // with "P1B10/". Lines without a slash stay.
        return slash != std::string::npos && std::string_view(line).substr(0, slash) == control;
    });
}

std::vector<std::string> ControlsInLightFile(const std::vector<std::string>& file_lines) {
    std::vector<std::string> out;
    for (const auto& line : file_lines) {
        if (line.starts_with("//")) continue;
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        std::string name(Trim(std::string_view(line).substr(0, slash)));
        if (name.empty() || std::find(out.begin(), out.end(), name) != out.end()) continue;
        out.push_back(std::move(name));
    }
    return out;
}

bool IsWired(std::string_view name, const std::vector<std::string>& map_lines) {
    return std::any_of(map_lines.begin(), map_lines.end(),
                       [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

bool IsPlainGameName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.' || name.front() == '-') return false;
    if (name.find("..") != std::string_view::npos) return false;
    // Spelled-out ASCII ranges keep the answer independent of the locale, and they shut out path
    // separators, colons and spaces.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::string LightFilePath(std::string_view folder, std::string_view game) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + std::string(game) + ".led";
}

void SortGameList(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // The default entry needs its own rule because "_" sorts after the digits, so "1942" would
        // otherwise come before it. When both or neither are the default, the plain comparison
        // decides, which keeps the ordering consistent for the sort.
        const bool a_default = files::EqualsNoCase(a, kDefaultGame);
        const bool b_default = files::EqualsNoCase(b, kDefaultGame);
        if (a_default != b_default) return a_default;
        return LessNoCase(a, b);
    });
}

namespace {

void EnsureDefaultFirst(std::vector<std::string>& names) {
    const bool has_default = std::any_of(names.begin(), names.end(),
                                         [](const std::string& n) { return files::EqualsNoCase(n, kDefaultGame); });
    // Appending at the end is enough, since the sort that follows moves the entry to the front.
    if (!has_default) names.emplace_back(kDefaultGame);
    SortGameList(names);
}

} // namespace

std::vector<std::string> GameListFromFolder(std::string_view folder) {
    std::vector<std::string> names;
    if (!files::FolderExists(folder)) return names;
    for (const auto& file : files::ListFolder(folder, "*.led", files::EntryKind::File)) {
        const std::string lower = files::ToLowerAscii(file);
        // The position found in the lower-case copy is used to cut the original name, so both must
        // have the same length. "PacMan.LED" becomes "PacMan"; a file named just ".led" has no
        // game name and is skipped.
        const auto cut = lower.find(".led");
        if (cut == std::string::npos || cut == 0) continue;
        names.push_back(file.substr(0, cut));
    }
    // A folder without light files gives an empty list, with no default entry added. A user list
    // differs: it yields at least the default entry, even from no lines.
    if (names.empty()) return names;
    EnsureDefaultFirst(names);
    return names;
}

std::vector<std::string> GameListFromUserList(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const auto& line : lines) {
        std::string name = line;
        // The length test comes first because size() - 4 would wrap around for shorter names. An
        // entry that is only ".zip" becomes empty here and is dropped below.
        if (name.size() >= 4 && files::EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".zip"))
            name.resize(name.size() - 4);
        if (!name.empty()) names.push_back(std::move(name));
    }
    EnsureDefaultFirst(names);
    return names;
}

std::string LookupGameTitle(std::string_view game, const std::vector<std::string>& title_lines) {
    for (const auto& line : title_lines) {
        const auto quote = line.find('"');
        if (quote == std::string::npos) continue;
        if (!files::EqualsNoCase(Trim(std::string_view(line).substr(0, quote)), game)) continue;
        const auto end = line.find('"', quote + 1);
        // Without a closing quote the title runs to the end of the line. With one, the line pacman
        // "Pac-Man" gives Pac-Man.
        return line.substr(quote + 1, end == std::string::npos ? std::string::npos : end - quote - 1);
    }
    return std::string(game);
}

} // namespace nivora::studio::hardware
