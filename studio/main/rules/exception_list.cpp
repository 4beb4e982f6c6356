/*
 * Builds and checks the per-game command lines of a screen and stores them in a file beside its
 * configuration.
 */
#include "studio/main/rules/exception_list.h"

#include "studio/main/rules/config_file.h"

namespace nivora::studio {

ExceptionLine MakeExceptionLine(std::string_view game, std::string_view command) {
    // This comes before the name checks, so a short command gives no message even with a bad name.
    // Blanks count towards the length.
    if (command.size() <= 4) return {};
    const std::string name = Trim(game);
    if (name.empty()) return {std::nullopt, "Choose or type the game (or configuration) the command is for."};
    if (name.find('=') != std::string::npos) return {std::nullopt, "A game name cannot hold \"=\"."};
    if (command.find_first_of("\r\n") != std::string_view::npos) return {std::nullopt, "A command cannot hold a line break."};
    return {name + "=" + std::string(command), ""};
}

std::vector<std::string> ExceptionGameNames(const std::vector<std::string>& list_lines) {
    std::vector<std::string> names;
    for (const auto& l : list_lines) names.push_back(StripExtension(l));
    return names;
}

void SaveExceptions(std::string_view config_path, const std::vector<std::string>& lines) {
    const std::string file = std::string(config_path) + ".Exception";
    // A failed write throws before EXCEPTIONFILE is touched, so the configuration keeps its former
    // value.
    SaveLines(file, lines);
    WriteConfigValue(config_path, "EXCEPTIONFILE", file);
}

} // namespace nivora::studio
