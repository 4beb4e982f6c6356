/*
 * Keeps two sorted lists, ROMs and games, and moves rows between them, then writes the result
 * beside a screen's configuration. The four add and remove methods only mark which rows to take;
 * Move does the transfer and restores the order. Row numbers refer to the lists as they stand, so
 * numbers collected before a move no longer fit after it. A second, independent path turns the
 * sections of an ini file into filter files.
 */
#include "studio/main/rules/game_list_editor.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"

namespace nivora::studio {
namespace {

// The sort is stable and unique keeps the first row of a run, so of several spellings that compare
// equal the one that came first survives.
void SortUnique(std::vector<std::string>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) { return files::NtfsLess(a, b); });
    // The removal compares neighbours only, so it relies on the sort having put rows that differ
    // just in case side by side.
    rows.erase(std::unique(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) { return files::EqualsNoCase(a, b); }),
               rows.end());
}

// Blank after removing blanks and control characters.
bool IsBlank(std::string_view line) {
    // The cast keeps bytes from 0x80 up out of the blanks where char is signed and they would be
    // negative. An empty line counts as blank.
    return std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace

std::string FilterKey(std::string_view row) { return StripExtension(row); }

std::string ExtensionOf(std::string_view row) {
    // The last dot decides: "game.tar.zip" gives "zip", and a row ending in a dot gives an empty
    // text.
    const auto dot = row.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(row.substr(dot + 1));
}

void GameListModel::SetRoms(std::vector<std::string> rows) {
    roms_ = std::move(rows);
    SortUnique(roms_);
}

void GameListModel::SetGames(std::vector<std::string> rows) {
    games_ = std::move(rows);
    SortUnique(games_);
}

void GameListModel::ClearFilter() {
    filter_active_ = false;
    filter_.clear();
}

// An empty NAMES still switches the filter on, and then no row passes; letting everything pass
// takes ClearFilter.
void GameListModel::SetFilter(const std::vector<std::string>& names) {
    filter_.clear();
    for (const auto& n : names) filter_.insert(files::ToUpperAscii(n));
    filter_active_ = true;
}

bool GameListModel::Passes(std::string_view row) const {
    // Both sides are upper-cased, so the row "Pac.zip" is looked up as "PAC" and meets a filter
    // name "pac".
    return !filter_active_ || filter_.contains(files::ToUpperAscii(FilterKey(row)));
}

// TAKEN needs one entry per row of FROM, as it is read without a bounds check. Taken rows leave
// FROM even when TO already has them; the result counts only those that were new to TO.
std::size_t GameListModel::Move(std::vector<std::string>& from, std::vector<std::string>& to, const std::vector<bool>& taken) {
    std::unordered_set<std::string> present;
    for (const auto& row : to) present.insert(files::ToUpperAscii(row));
    std::vector<std::string> kept;
    std::size_t added = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (!taken[i]) {
            kept.push_back(std::move(from[i]));
            continue;
        }
        // The insert doubles as the duplicate test: it reports false when TO holds the row in any
        // case, and the row is then dropped.
        if (present.insert(files::ToUpperAscii(from[i])).second) {
            to.push_back(std::move(from[i]));
            ++added;
        }
    }
    // The kept rows are still in their old order, so only TO needs sorting again.
    from = std::move(kept);
    if (added > 0) SortUnique(to);
    return added;
}

std::size_t GameListModel::AddRows(const std::vector<std::size_t>& rows) {
    // Flags rather than a list of numbers make repeated rows harmless; numbers past the end are
    // skipped.
    std::vector<bool> taken(roms_.size());
    for (const auto r : rows)
        if (r < taken.size()) taken[r] = true;
    return Move(roms_, games_, taken);
}

std::size_t GameListModel::AddFiltered() {
    std::vector<bool> taken(roms_.size());
    for (std::size_t i = 0; i < roms_.size(); ++i) taken[i] = Passes(roms_[i]);
    return Move(roms_, games_, taken);
}

std::size_t GameListModel::RemoveRows(const std::vector<std::size_t>& rows) {
    std::vector<bool> taken(games_.size());
    // Counted here because Move's result would be too low: a game whose ROM row already exists
    // leaves the games but adds nothing.
    std::size_t removed = 0;
    for (const auto r : rows)
        if (r < taken.size() && !taken[r]) {
            taken[r] = true;
            ++removed;
        }
    Move(games_, roms_, taken);
    return removed;
}

std::size_t GameListModel::RemoveFiltered() {
    std::vector<bool> taken(games_.size());
    std::size_t removed = 0;
    for (std::size_t i = 0; i < games_.size(); ++i)
        if ((taken[i] = Passes(games_[i]))) ++removed;
    Move(games_, roms_, taken);
    return removed;
}

void SaveGameList(std::string_view config_path, const std::vector<std::string>& games) {
    const std::string list = std::string(config_path) + ".GAMELIST";
    SaveLines(list, games);
    std::vector<std::string> extensions;
    // A game without an extension still gets its empty entry, so both lists stay parallel, entry
    // by entry.
    for (const auto& g : games) extensions.push_back(ExtensionOf(g));
    SaveLines(std::string(config_path) + ".EXTLIST", extensions);
    ConfigFile config = ConfigFile::Load(config_path);
    config.Set("GAMELIST", list);
    config.Set("UseGameList", "YES");
    config.Set("UseEnhanceList", "NO");
    config.Save(config_path);
}

void SaveExcludeList(std::string_view config_path, const std::vector<std::string>& games) {
    const std::string list = std::string(config_path) + ".EXCLUDELIST";
    SaveLines(list, games);
    WriteConfigValue(config_path, "EXCLUDELIST", list);
}

std::vector<IniFilter> IniToFilters(std::string_view base_name, const std::vector<std::string>& lines) {
    std::vector<IniFilter> out;
    std::vector<std::string> collected;
    std::string section;
    bool in_section = false;
    // Closes the current section. It must run before the section name is overwritten, and a
    // section left without lines yields no filter.
    auto finish = [&] {
        std::erase_if(collected, [](const std::string& l) { return IsBlank(l); });
        if (!collected.empty()) out.push_back({section, collected});
        collected.clear();
    };
    for (const auto& line : lines) {
        // A bracket anywhere in the line starts a section, and this test comes before the one for
        // "=".
        if (line.find('[') != std::string::npos) {
            if (in_section) finish();
            section = "(" + std::string(base_name) + ")" + line + ".fil";
            // These characters cannot stand in a Windows file name: base "genre" and
            // "[Shooter/Flying]" become "(genre)[Shooter-Flying].fil".
            for (char& c : section)
                if (c == '*' || c == '\\' || c == '/' || c == '?') c = '-';
            in_section = true;
        } else if (line.find('=') == std::string::npos) {
            // Lines seen before the first section wait here, since nothing clears them until a
            // section ends. Without any section they are discarded.
            collected.push_back(line);
        }
    }
    if (in_section) finish();
    return out;
}

void SaveIniFilters(std::string_view app_dir, const std::vector<IniFilter>& filters) {
    const std::string folder = std::string(app_dir) + "\\Projects\\Filters\\";
    if (!files::FolderExists(folder)) {
        // With an error code the call does not throw for a folder it cannot make; the failure then
        // surfaces in the first SaveLines.
        std::error_code ec;
        std::filesystem::create_directories(files::ToNative(folder), ec);
    }
    for (const auto& f : filters) SaveLines(folder + f.file_name, f.lines);
}

} // namespace nivora::studio
