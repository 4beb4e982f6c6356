// Light scripts (".seq" files): timed steps that the light thread plays on the boards.
//
// A line starting with "//" is a comment. The command is the text before the line's first ":",
// compared exactly, with case; lines without a ":" and lines with another command are skipped:
//     WAIT:ms        sleep that long
//     FDEL:ms        the delay between the rounds of a fade
//     SBA:board,bank1,bank2,bank3,bank4,speed
//     PBA:board,level1,...,level32
//     FAD:board,level1,...,level32    fade from the current levels to these
// For SBA, PBA and FAD the board is the text between the ":" and the first ","; a line without a
// "," is skipped. The values follow, one between each pair of commas; the last field of the line is
// read from at most its first 3 characters. Values past the ones a command takes are ignored and
// missing ones read 0. Every number is read with LenientNumber.
#pragma once

#include <array>
#include <string_view>
#include <vector>

struct LedScriptStep {
    enum class Kind { WAIT, FDEL, SBA, PBA, FAD };
    Kind kind = Kind::WAIT;
    int board = 0;                  // SBA, PBA, FAD
    int value = 0;                  // WAIT, FDEL: milliseconds
    std::array<int, 32> values{};  // SBA: the four banks then the speed; PBA, FAD: the 32 levels
    bool operator==(const LedScriptStep&) const = default;
};

// The steps of a script's bytes (any line ends), in file order.
std::vector<LedScriptStep> ParseLedScript(std::string_view bytes);
