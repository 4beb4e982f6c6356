// One LED-Wiz board's wiring, kept in "LedWiz<N>.conf" of the LED-Wiz folder: 32 lines
// "N/k:control,level;pulse", one for each output k, ended by CR LF.
//
// Reading takes fields by position: the output between the first "/" and the first ":", the control
// between the first ":" and the first ",", the level between the first "," and the first ";", the
// pulse from at most the three characters after the first ";". The board number is not read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio::hardware {

inline constexpr int kBoards = 16;
inline constexpr int kOutputsPerBoard = 32;
inline constexpr int kDefaultLevel = 48;
inline constexpr int kDefaultPulse = 2;

struct PortWiring {
    std::string control = "<Nothing>"; // an entry of CabinetControlNames, or "" for an unknown one
    int level = kDefaultLevel;          // 1 to 52 as the page offers
    bool operator==(const PortWiring&) const = default;
};

struct PortMap {
    std::array<PortWiring, kOutputsPerBoard> rows{};
    int pulse = kDefaultPulse;
    bool operator==(const PortMap&) const = default;
};

// "LedWiz<N>.conf".
std::string PortMapFileName(int board);
// FOLDER joined with the file name of BOARD.
std::string PortMapPath(std::string_view folder, int board);

// The 32 lines of board BOARD (without line ends).
std::vector<std::string> FormatPortMap(int board, const PortMap& map);

// One line by the reading rules.
struct PortMapLine {
    std::string output;  // as written
    std::string control;
    std::string level;
    std::optional<int> pulse; // nothing when the characters after ";" are no whole number
};
PortMapLine ParsePortMapLine(std::string_view line);

// Applies LINES over MAP as the page loads a file: each line sets the pulse; a line whose output is
// exactly "1" to "32" sets that row's level (when a whole number 1 to 52) and its control. A control
// that is not a known name is kept as written, so saving the map again keeps it. A line that holds no
// usable pulse or level is skipped and its 1-based number added to BAD_LINES.
void ApplyPortMapLines(const std::vector<std::string>& lines, PortMap& map, std::vector<int>* bad_lines = nullptr);

// The fields of one collected map line that the light files need.
struct WiredOutput {
    std::string board;   // text before the first "/"
    std::string output;  // between the first "/" and the first ":"
    std::string control; // between the first ":" and the first ","
    std::string level;   // between the first "," and the first ";"
};
std::optional<WiredOutput> ParseWiredOutput(std::string_view line);

} // namespace nivora::studio::hardware
