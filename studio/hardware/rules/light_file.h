// Per-game light files ("<game>.led", "_Default.led" for games without one) and the lines the game
// page builds for them from the collected port-map lines:
//     control/PB:board,output;level     control/SB:board,output
// one PB line followed by its SB line for every output wired to a lit control.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nivora::studio::hardware {

inline constexpr std::string_view kDefaultGame = "_Default";

// The PB/SB line pairs of CONTROL from MAP_LINES (every line of every port map, boards in order),
// appended to LINES. A control wired to nothing adds nothing.
void AddControlLines(std::string_view control, const std::vector<std::string>& map_lines,
                     std::vector<std::string>& lines);
// The collected map lines indexed by control name, for building many files from one set of maps.
class WiringIndex {
  public:
    explicit WiringIndex(const std::vector<std::string>& map_lines);
    // As AddControlLines over the map lines the index was made from.
    void AddControlLines(std::string_view control, std::vector<std::string>& lines) const;

  private:
    std::unordered_map<std::string, std::vector<std::string>> pairs_; // control -> its PB/SB lines
};

// Removes every line of LINES whose text before the first "/" equals CONTROL.
void RemoveControlLines(std::string_view control, std::vector<std::string>& lines);
// The control names a light file names, in file order, each once: the text before the first "/" of
// every line that has one and is no comment.
std::vector<std::string> ControlsInLightFile(const std::vector<std::string>& file_lines);
// True when a player control box captioned NAME is wired: NAME occurs as text in some map line.
bool IsWired(std::string_view name, const std::vector<std::string>& map_lines);

// True for a name that may become a light file's name: 1 to 64 characters of letters, digits, "_",
// "-" and "." that is neither "." nor "..", holds no "..", and does not begin with "." or "-".
bool IsPlainGameName(std::string_view name);
// FOLDER, "\", GAME and ".led".
std::string LightFilePath(std::string_view folder, std::string_view game);

// The game list of the LED-Wiz folder: the names of its "*.led" files cut before their first
// ".led" (letter case ignored), "_Default" first, then the others sorted without regard to case.
std::vector<std::string> GameListFromFolder(std::string_view folder);
// A user game list file's lines as the game list: entries ending in ".zip" (any case) lose it,
// empty lines are dropped, "_Default" first, the others sorted without regard to case.
std::vector<std::string> GameListFromUserList(const std::vector<std::string>& lines);
// Sorts NAMES without regard to case, keeping "_Default" (any case) first when present.
void SortGameList(std::vector<std::string>& names);

// The title of GAME in a display-name table (lines of a name followed by the title in double
// quotes): the first line whose text before its first quote, trimmed, equals GAME ignoring case.
// GAME itself when no line does.
std::string LookupGameTitle(std::string_view game, const std::vector<std::string>& title_lines);

} // namespace nivora::studio::hardware
