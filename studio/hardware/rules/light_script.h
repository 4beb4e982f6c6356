// Light scripts (".seq"): one command a line, played from first to last.
//     WAIT:ms       pause
//     FDEL:ms       pause between the steps of later fades
//     SBA:board,bank1,bank2,bank3,bank4,pulse        outputs on or off (bank n bit j = output 8(n-1)+j+1)
//     PBA:board,level1,...,level32                   the 32 profile values at once
//     FAD:board,level1,...,level32                   fade from the present values to these
// A line beginning with "//" is a comment; any other line whose command (the text before the first
// ":") is none of the five, exactly in upper case, does nothing. Fields are whole decimal numbers; the
// last field is read from at most the three characters after its comma. Banks and levels keep their
// low 8 bits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nivora::studio::hardware {

inline constexpr std::int64_t kMaxScriptMilliseconds = 99999999;

// Lines as the editor's buttons add them.
std::string WaitLine(std::string_view milliseconds);
std::string FadeDelayLine(std::string_view milliseconds);
// "SBA:board,b1,b2,b3,b4,pulse" from the on states of outputs 1 to 32.
std::string SbaLine(std::string_view board, const std::array<bool, 32>& on, int pulse);
// "PBA:" or "FAD:" (COMMAND) with the board and the 32 values as texts.
std::string LevelsLine(std::string_view command, std::string_view board, const std::array<std::string, 32>& levels);
// The four bank bytes of the on states.
std::array<std::uint8_t, 4> BanksOf(const std::array<bool, 32>& on);
// NAME with ".seq" appended unless its lower-cased form holds ".seq" anywhere.
std::string ScriptSaveName(std::string_view name);

struct WaitCommand {
    std::int64_t milliseconds = 0;
};
struct FadeDelayCommand {
    std::int64_t milliseconds = 0;
};
struct SbaCommand {
    int board = 1;
    std::array<std::uint8_t, 4> banks{};
    int pulse = 2;
};
struct LevelsCommand {
    bool fade = false; // FAD rather than PBA
    int board = 1;
    std::array<std::uint8_t, 32> levels{};
};
struct NoCommand {};
using ScriptCommand = std::variant<NoCommand, WaitCommand, FadeDelayCommand, SbaCommand, LevelsCommand>;

struct ScriptLineError {
    int line = 0; // 1-based
    std::string text; // "Line 3: WAIT value \"-5\" is not a number of milliseconds from 0 to 99999999."
};

// Reads one line. Refuses (with LINE_NUMBER in the text) fields that are no whole number, a board
// outside 1 to 16, and WAIT and FDEL values outside 0 to 99999999.
std::variant<ScriptCommand, ScriptLineError> ParseScriptLine(std::string_view line, int line_number);
// Every line, or the first refusal.
std::variant<std::vector<ScriptCommand>, ScriptLineError> ParseScript(const std::vector<std::string>& lines);

// The colour the command list draws LINE in: 1 red (WAIT:), 2 green (PBA), 3 blue (SBA), 4 magenta
// (FDEL), 0 the list's own colour; the first text found anywhere in the line decides.
int ScriptLineColour(std::string_view line);

} // namespace nivora::studio::hardware
