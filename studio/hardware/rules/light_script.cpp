/*
 * Writes the lines of LED script files and parses them back into typed commands. The line builders
 * and the parser share one layout: a command word, a colon, then fields separated by commas, with
 * the board first for commands that address one. Parsing yields one command per line, with an
 * empty command for anything it doesn't recognise, and ends at the first bad line with a message
 * naming its number.
 */
#include "studio/hardware/rules/light_script.h"

#include <charconv>

#include "platform/files/files.h"

namespace nivora::studio::hardware {

namespace {

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    // Eighteen digits always fit in 64 bits, so the length limit rules out overflow. A leading
    // minus is accepted here, which is why callers test for negative values themselves. Spaces, a
    // plus sign or trailing text give no number.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

ScriptLineError Refuse(int line, const std::string& what) {
    return {line, "Line " + std::to_string(line) + ": " + what};
}

// Splits ARGS into COUNT fields by the reading rules: each up to the next ","; the last from at most
// three characters after the comma before it.
std::optional<std::vector<std::string_view>> Fields(std::string_view args, int count) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    for (int i = 0; i < count - 1; ++i) {
        const auto comma = args.find(',', at);
        if (comma == std::string_view::npos) return std::nullopt;
        out.push_back(args.substr(at, comma - at));
        at = comma + 1;
    }
    // When the text ends in a comma, this start equals the length, and substr gives an empty field
    // instead of throwing; the number check then refuses it. A last field of "129 end" is read as
    // "129".
    out.push_back(args.substr(at, 3));
    return out;
}

} // namespace

std::string WaitLine(std::string_view milliseconds) { return "WAIT:" + std::string(milliseconds); }
std::string FadeDelayLine(std::string_view milliseconds) { return "FDEL:" + std::string(milliseconds); }

std::array<std::uint8_t, 4> BanksOf(const std::array<bool, 32>& on) {
    std::array<std::uint8_t, 4> banks{};
    for (int k = 0; k < 32; ++k)
        if (on[static_cast<std::size_t>(k)]) banks[static_cast<std::size_t>(k / 8)] |= static_cast<std::uint8_t>(1u << (k % 8));
    return banks;
}

std::string SbaLine(std::string_view board, const std::array<bool, 32>& on, int pulse) {
    std::string line = "SBA:" + std::string(board);
    // The byte is promoted to int by to_string, so it is written as a number, not a character.
    // Board "1" with outputs 0 and 9 on and pulse 2 gives "SBA:1,1,2,0,0,2".
    for (const auto bank : BanksOf(on)) line += "," + std::to_string(bank);
    return line + "," + std::to_string(pulse);
}

std::string LevelsLine(std::string_view command, std::string_view board, const std::array<std::string, 32>& levels) {
    std::string line = std::string(command) + ":" + std::string(board);
    // The levels go in as given, without a check; 32 of them after the board make the 33 fields
    // the parser expects.
    for (const auto& level : levels) line += "," + level;
    return line;
}

std::string ScriptSaveName(std::string_view name) {
    // A name that holds ".seq" in any letter case is kept as it is, so "Show.SEQ" doesn't get a
    // second ending.
    if (files::ToLowerAscii(name).find(".seq") != std::string::npos) return std::string(name);
    return std::string(name) + ".seq";
}

std::variant<ScriptCommand, ScriptLineError> ParseScriptLine(std::string_view line, int n) {
    // Comments, lines without a colon and unknown command words are not errors. Each becomes a
    // NoCommand, so it still takes its place in the command list.
    if (line.starts_with("//")) return ScriptCommand{NoCommand{}};
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return ScriptCommand{NoCommand{}};
    const std::string_view command = line.substr(0, colon);
    const std::string_view args = line.substr(colon + 1);
    if (command == "WAIT" || command == "FDEL") {
        const auto value = WholeNumber(args);
        if (!value || *value < 0 || *value > kMaxScriptMilliseconds)
            return Refuse(n, std::string(command) + " value \"" + std::string(args) +
                                 "\" is not a number of milliseconds from 0 to 99999999.");
        if (command == "WAIT") return ScriptCommand{WaitCommand{*value}};
        return ScriptCommand{FadeDelayCommand{*value}};
    }
    const bool sba = command == "SBA";
    const bool levels = command == "PBA" || command == "FAD";
    if (!sba && !levels) return ScriptCommand{NoCommand{}};
    // SBA has the board, four banks and the pulse; PBA and FAD have the board and 32 levels.
    const int count = sba ? 6 : 33;
    const auto fields = Fields(args, count);
    if (!fields)
        return Refuse(n, std::string(command) + " needs " + std::to_string(count) + " fields separated by \",\".");
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < fields->size(); ++i) {
        const auto value = WholeNumber((*fields)[i]);
        if (!value || *value < 0)
            return Refuse(n, "field " + std::to_string(i + 1) + " \"" + std::string((*fields)[i]) +
                                 "\" is not a whole number.");
        numbers.push_back(*value);
    }
    // The range is tested on the 64-bit value, before the cast to int below could change a huge
    // number into a valid board.
    if (numbers[0] < 1 || numbers[0] > 16)
        return Refuse(n, "board number " + std::to_string(numbers[0]) + " is not one of 1 to 16.");
    const int board = static_cast<int>(numbers[0]);
    if (sba) {
        SbaCommand out;
        out.board = board;
        // Field 0 is the board, so bank i comes from field i + 1. Only the low byte is kept: 255
        // stays 255, while 300 becomes 44.
        for (int i = 0; i < 4; ++i) out.banks[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(i + 1)] & 0xFF);
        out.pulse = static_cast<int>(numbers[5] & 0xFF);
        return ScriptCommand{out};
    }
    LevelsCommand out;
    out.fade = command == "FAD";
    out.board = board;
    for (int k = 0; k < 32; ++k) out.levels[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(k + 1)] & 0xFF);
    return ScriptCommand{out};
}

std::variant<std::vector<ScriptCommand>, ScriptLineError> ParseScript(const std::vector<std::string>& lines) {
    std::vector<ScriptCommand> commands;
    commands.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto parsed = ParseScriptLine(lines[i], static_cast<int>(i + 1));
        if (auto* error = std::get_if<ScriptLineError>(&parsed)) return *error;
        // One entry is added per line, empty commands included, so the command at index i belongs
        // to line i + 1.
        commands.push_back(std::get<ScriptCommand>(parsed));
    }
    return commands;
}

int ScriptLineColour(std::string_view line) {
    struct Rule {
        std::string_view text;
        int colour;
    };
    // The rules are tried in order and match anywhere in the line, so the first one found decides.
    // "WAIT:" needs its colon while the others match the bare word, and a line with none of them,
    // such as a FAD line, gets 0.
    for (const Rule rule : {Rule{"WAIT:", 1}, Rule{"PBA", 2}, Rule{"SBA", 3}, Rule{"FDEL", 4}})
        if (line.find(rule.text) != std::string_view::npos) return rule.colour;
    return 0;
}

} // namespace nivora::studio::hardware
