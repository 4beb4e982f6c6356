// The enhanced (multi-emulator) game list: lines of a title, "[:]", the origin screen's configuration
// file, "[/]", a reserved field, "[;]" and the ROM file, whose games come from other screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

std::string ReadMultiListTitle(std::string_view line);      // before the first "[:]"
std::string ReadMultiListConfig(std::string_view line);     // between the first "[:]" and the first "[/]"
std::string ReadMultiListFutureUse(std::string_view line);  // between the first "[/]" and the first "[;]"
std::string ReadMultiListRom(std::string_view line);        // after the first "[;]", trimmed

// TITLE + "[:]" + ORIGIN + "[/]futureuse[;]" + ROM_FILE.
std::string MakeMultiListLine(std::string_view title, std::string_view origin, std::string_view rom_file);
// The line "Modify / Details" makes: the trimmed TITLE with the line's other fields (the ROM trimmed).
std::string RetitleMultiListLine(std::string_view line, std::string_view title);

// The ROM name a title is looked up under: the text before the first ".", trimmed ("a.b.zip" is "a").
std::string MultiListRomName(std::string_view rom_file);
// The title of ROM_NAME in the lines of a title file: the first line whose key (trimmed text before
// its first double quote) equals it exactly; ROM_NAME itself when none does.
std::string LookupTitle(const std::vector<std::string>& title_lines, std::string_view rom_name);

// The games an origin screen offers.
struct OriginGames {
    std::vector<std::string> rows;
    bool buttons_shown = true;
};
// From the origin configuration ORIGIN_PATH: without a game list (UseGameList not "YES"), the plain
// files of its ROMDIR (absolute, or relative to the program folder APP_DIR), in the case-insensitive
// order; with one, the lines of its GAMELIST file (buttons only when it holds a line). nullopt when the
// origin file does not exist; throws StudioError when its game list cannot be read.
std::optional<OriginGames> ReadOriginGames(std::string_view origin_path, std::string_view app_dir);
// The title file of an origin: ORIGIN_PATH + ".DICO" when it exists, else APP_DIR + "\metadata\FullList.txt".
std::vector<std::string> ReadOriginTitles(std::string_view origin_path, std::string_view app_dir);

// Appends LINE unless ROWS holds it already (case ignored); true when appended.
bool AddMultiListLine(std::vector<std::string>& rows, const std::string& line);

// Writes CONFIG_PATH + ".MULTILIST" first, then GAMELIST, UseGameList "NO" and UseEnhanceList "YES".
void SaveMultiList(std::string_view config_path, const std::vector<std::string>& rows);

} // namespace nivora::studio
