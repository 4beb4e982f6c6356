// The per-game commands of a screen: lines of a game name, "=" and the command the front end runs
// for that game instead of the screen's emulator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nivora::studio {

// The line "Add Exception" appends, or why none is: a command of 4 characters or fewer is ignored
// without a message (refusal empty); a game name that is empty or holds "=" (the front end would
// split the line there) is refused with a message.
struct ExceptionLine {
    std::optional<std::string> line;
    std::string refusal;
};
ExceptionLine MakeExceptionLine(std::string_view game, std::string_view command);

// The game names the combo offers: the lines of the list file, each without the text from its last ".".
std::vector<std::string> ExceptionGameNames(const std::vector<std::string>& list_lines);

// Writes CONFIG_PATH + ".Exception" (atomically), then sets EXCEPTIONFILE to it.
void SaveExceptions(std::string_view config_path, const std::vector<std::string>& lines);

} // namespace nivora::studio
