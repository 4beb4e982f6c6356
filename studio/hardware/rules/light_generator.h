// Light files made from MAME's XML game list: for every game, the coin slots, the buttons of every
// player and the stick directions its controls use, each turned into PB/SB lines through the
// collected port-map lines, written to "<game>.led" in the LED-Wiz folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "studio/hardware/rules/light_file.h"
#include "studio/hardware/rules/mame_xml.h"

namespace nivora::studio::hardware {

// The cabinet controls a game lights, in order: coins 1 to min(coins, 4); then for each player 1 to
// min(players, 4) its buttons 1 to min(buttons, 8) and its stick directions. Each name once.
std::vector<std::string> GameLitControls(const MachineRecord& game);
// The buttons of PLAYER: the most any of its control elements names (elements without a player
// serve all); the input's buttons attribute when no element names buttons; 0 when neither does.
int ButtonsOfPlayer(const MachineRecord& game, int player);
// The control values of PLAYER: its control elements' (and those naming no player); the input's
// control attribute when the listing has no control elements for the game.
std::vector<std::string> ControlValuesOfPlayer(const MachineRecord& game, int player);

// The light lines of GAME from MAP_LINES (or from their index).
std::vector<std::string> GameLightLines(const MachineRecord& game, const std::vector<std::string>& map_lines);
std::vector<std::string> GameLightLines(const MachineRecord& game, const WiringIndex& wiring);

// Writes light files into one LED-Wiz folder. The folder is listed once, so that a file is matched
// without regard to case (as the front end looks for it) and keeps the spelling it has, without a
// listing for each of tens of thousands of files.
class LightFileWriter {
  public:
    // Throws StudioError when FOLDER does not exist.
    explicit LightFileWriter(std::string_view folder);
    // Writes LINES (CR LF after each) to GAME's light file, written beside and renamed into place.
    // With NEW_ONLY an existing file is kept; a file that already holds exactly these lines is left
    // as it is. True when the file now holds the lines; throws StudioError when it cannot be written.
    bool Write(std::string_view game, const std::vector<std::string>& lines, bool new_only);

  private:
    std::string folder_;
    std::filesystem::path native_;
    std::unordered_map<std::string, std::string> existing_; // lower-case name -> name on disk
};

// One file, as the game page's "Save" writes it.
bool WriteGameLedFile(std::string_view folder, std::string_view game, const std::vector<std::string>& lines,
                      bool new_only);

struct GenerationRequest {
    std::string xml_path;
    std::string led_folder;
    std::vector<std::string> map_lines;
    bool new_only = false;
    bool write_files = true; // false: only list the games
};

struct GenerationResult {
    ListingSummary listing;
    std::vector<std::string> games; // "_Default" first, then every game of the listing, sorted
    std::uint64_t written = 0; // files that hold the game's lines now (written, or already equal)
    std::uint64_t kept = 0;    // existing files left alone under "new roms only"
    std::string write_error; // the file that could not be written; the run stopped there
};

// One pass over the listing, one file per game as it is read. PROGRESS gets the bytes read and the
// file size and answers false to stop.
using GenerationProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;
GenerationResult GenerateLightFiles(const GenerationRequest& request, const GenerationProgress& progress = {});

} // namespace nivora::studio::hardware
