// The game list and exclusion list editor's lists: the ROMs available and the games listed, both kept
// in the case-insensitive order, the moves between them (one by one or through a filter), and the
// files the editor writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace nivora::studio {

// A ROM row's name as filters see it: the text before the last "." (the whole row without one).
std::string FilterKey(std::string_view row);
// The extension list's line for a game-list row: the text after its last ".", "" without one.
std::string ExtensionOf(std::string_view row);

class GameListModel {
  public:
    // Both lists sorted, a row equal to another but for case kept once.
    void SetRoms(std::vector<std::string> rows);
    void SetGames(std::vector<std::string> rows);
    const std::vector<std::string>& Roms() const { return roms_; }
    const std::vector<std::string>& Games() const { return games_; }

    // No filter: every row passes. A filter: the rows whose FilterKey is one of NAMES (case ignored,
    // nothing trimmed).
    void ClearFilter();
    void SetFilter(const std::vector<std::string>& names);
    bool FilterActive() const { return filter_active_; }
    bool Passes(std::string_view row) const;

    // ">": the ROM rows at ROWS (indices into Roms()) join the games unless there already; they leave
    // the ROM list either way. Returns the number added.
    std::size_t AddRows(const std::vector<std::size_t>& rows);
    // ">>filtered": the same for every ROM row that passes the filter.
    std::size_t AddFiltered();
    // "<": the game rows at ROWS go back to the ROM list (unless there) and leave the games. Returns
    // the number removed from the games.
    std::size_t RemoveRows(const std::vector<std::size_t>& rows);
    // "<< filtered": the same for every game row that passes the filter.
    std::size_t RemoveFiltered();

  private:
    static std::size_t Move(std::vector<std::string>& from, std::vector<std::string>& to, const std::vector<bool>& taken);
    std::vector<std::string> roms_;
    std::vector<std::string> games_;
    bool filter_active_ = false;
    std::unordered_set<std::string> filter_;  // upper-cased names
};

inline constexpr const char* kNoRomAdded = "No rom applying the filter found. No Rom transfered to gamelist.";
inline constexpr const char* kNoRomRemoved = "No rom applying the filter found. No Rom deleted from gamelist.";
inline constexpr const char* kNoFilter = "[No Filter]";

// Mode 0: writes CONFIG_PATH + ".GAMELIST" and ".EXTLIST", each atomically, and only then points the
// screen at the list (GAMELIST, UseGameList "YES", UseEnhanceList "NO", in one save of the
// configuration), so a failed write never leaves the screen pointing at a missing list.
void SaveGameList(std::string_view config_path, const std::vector<std::string>& games);
// Mode 1: writes CONFIG_PATH + ".EXCLUDELIST", then sets EXCLUDELIST to it.
void SaveExcludeList(std::string_view config_path, const std::vector<std::string>& games);

// One filter file made from a section of a category ".ini" file.
struct IniFilter {
    std::string file_name;  // "(genre)[Shooter].fil"
    std::vector<std::string> lines;
    bool operator==(const IniFilter&) const = default;
};
// The filters of the ini file BASE_NAME (file name without extension) with LINES: one per section
// that keeps a line once blank lines and lines with "=" are left out; lines before the first
// section belong to it.
std::vector<IniFilter> IniToFilters(std::string_view base_name, const std::vector<std::string>& lines);
// Writes each filter into APP_DIR + "\Projects\Filters\" (made when missing), replacing a file of
// the same name; throws StudioError at the first that cannot be written.
void SaveIniFilters(std::string_view app_dir, const std::vector<IniFilter>& filters);

} // namespace nivora::studio
