/*
 * Reads, builds and saves the lines of the enhanced game list. An origin screen supplies games
 * through ReadOriginGames and titles through ReadOriginTitles; MultiListRomName gives the key for
 * LookupTitle, MakeMultiListLine joins the fields, and AddMultiListLine collects the rows that
 * SaveMultiList writes. The three markers "[:]", "[/]" and "[;]" separate the fields, and the
 * readers look for the first of each.
 */
#include "studio/main/rules/multi_emu_list.h"

#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/rom_files.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {
namespace {

// CLOSE is searched from the start of the line, not from OPEN; when it is missing or stands before
// the field, the rest of the line is the field. In Pac[:]C:\a.cfg[/]futureuse[;]pac.zip the config
// starts at 6 and "[/]" stands at 14, which gives the 8 characters C:\a.cfg.
std::string_view Between(std::string_view line, std::string_view open, std::string_view close) {
    const auto a = line.find(open);
    if (a == std::string_view::npos) return {};
    const auto from = a + open.size();
    const auto b = line.find(close);
    if (b == std::string_view::npos || b < from) return line.substr(from);
    return line.substr(from, b - from);
}

} // namespace

std::string ReadMultiListTitle(std::string_view line) { return std::string(line.substr(0, line.find("[:]"))); }
std::string ReadMultiListConfig(std::string_view line) { return std::string(Between(line, "[:]", "[/]")); }
std::string ReadMultiListFutureUse(std::string_view line) { return std::string(Between(line, "[/]", "[;]")); }

std::string ReadMultiListRom(std::string_view line) {
    const auto at = line.find("[;]");
    return at == std::string_view::npos ? std::string() : Trim(line.substr(at + 3));
}

std::string MakeMultiListLine(std::string_view title, std::string_view origin, std::string_view rom_file) {
    return std::string(title) + "[:]" + std::string(origin) + "[/]futureuse[;]" + std::string(rom_file);
}

// A field missing from LINE becomes empty, but its marker is still written, so the result has all
// three markers.
std::string RetitleMultiListLine(std::string_view line, std::string_view title) {
    return Trim(title) + "[:]" + ReadMultiListConfig(line) + "[/]" + ReadMultiListFutureUse(line) + "[;]" + ReadMultiListRom(line);
}

std::string MultiListRomName(std::string_view rom_file) { return Trim(rom_file.substr(0, rom_file.find('.'))); }

std::string LookupTitle(const std::vector<std::string>& title_lines, std::string_view rom_name) {
    for (const auto& line : title_lines) {
        const auto quote = line.find('"');
        if (quote == std::string::npos) continue;
        if (Trim(std::string_view(line).substr(0, quote)) != rom_name) continue;
        // What follows the quote still ends in the closing one, which pop_back removes: pacman
        // "Pac-Man" gives Pac-Man for pacman.
        std::string title = Trim(std::string_view(line).substr(quote + 1));
        if (!title.empty()) title.pop_back();
        return title;
    }
    return std::string(rom_name);
}

std::optional<OriginGames> ReadOriginGames(std::string_view origin_path, std::string_view app_dir) {
    if (!files::FileExists(origin_path)) return std::nullopt;
    const ConfigFile origin = ConfigFile::Load(origin_path);
    const std::string rom_dir = Trim(origin.Get("ROMDIR"));
    OriginGames games;
    if (Trim(origin.Get("UseGameList")) != "YES") {
        // No ROMDIR means no games but still a result, unlike a missing origin file; buttons_shown
        // keeps its default of true here.
        if (rom_dir.empty()) return games;
        games.rows = files::ListFolder(FromProgramFolder(app_dir, rom_dir), "*.*", files::EntryKind::File);
        std::sort(games.rows.begin(), games.rows.end(), [](const std::string& a, const std::string& b) { return files::NtfsLess(a, b); });
        return games;
    }
    const std::string list = FromProgramFolder(app_dir, Trim(origin.Get("GAMELIST")));
    auto lines = files::ReadLines(list);
    if (!lines) throw StudioError("Cannot open file \"" + list + "\".");
    games.rows = std::move(*lines);
    games.buttons_shown = !games.rows.empty();
    return games;
}

std::vector<std::string> ReadOriginTitles(std::string_view origin_path, std::string_view app_dir) {
    if (auto lines = files::ReadLines(std::string(origin_path) + ".DICO")) return std::move(*lines);
    return files::ReadLines(std::string(app_dir) + "\\metadata\\FullList.txt").value_or(std::vector<std::string>{});
}

bool AddMultiListLine(std::vector<std::string>& rows, const std::string& line) {
    // The whole line is compared, so one ROM under two titles makes two rows.
    for (const auto& r : rows)
        if (files::EqualsNoCase(r, line)) return false;
    rows.push_back(line);
    return true;
}

void SaveMultiList(std::string_view config_path, const std::vector<std::string>& rows) {
    const std::string list = std::string(config_path) + ".MULTILIST";
    // The list is written before the configuration that names it.
    SaveLines(list, rows);
    ConfigFile config = ConfigFile::Load(config_path);
    config.Set("GAMELIST", list);
    // With "NO" here, ReadOriginGames on this configuration lists its ROMDIR and does not open the
    // list named by GAMELIST.
    config.Set("UseGameList", "NO");
    config.Set("UseEnhanceList", "YES");
    config.Save(config_path);
}

} // namespace nivora::studio
