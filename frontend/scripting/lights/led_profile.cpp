#include "frontend/scripting/lights/led_profile.h"

#include "frontend/scripting/lights/light_numbers.h"
#include "platform/files/files.h"

namespace {

std::optional<LedProfileCommand> ParseLine(std::string_view line) {
    if (line.substr(0, 2) == "//") return std::nullopt;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::size_t slash = line.find('/');
    const std::size_t word_start = slash < colon ? slash + 1 : 0;
    const std::string_view word = line.substr(word_start, colon - word_start);
    const std::string_view rest = line.substr(colon + 1);

    LedProfileCommand command;
    if (word == "PB") {
        command.kind = LedProfileCommand::Kind::PB;
    } else if (word == "SB") {
        command.kind = LedProfileCommand::Kind::SB;
    } else if (word == "PULSE") {
        command.kind = LedProfileCommand::Kind::PULSE;
    } else {
        return std::nullopt;
    }
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    command.board = LenientNumber(rest.substr(0, comma));
    const std::string_view after_comma = rest.substr(comma + 1);
    switch (command.kind) {
        case LedProfileCommand::Kind::PB: {
            const std::size_t semicolon = after_comma.find(';');
            if (semicolon == std::string_view::npos) return std::nullopt;
            command.port = LenientNumber(after_comma.substr(0, semicolon));
            command.value = LenientNumber(after_comma.substr(semicolon + 1));
            break;
        }
        case LedProfileCommand::Kind::SB:
            command.port = LenientNumber(after_comma);
            break;
        case LedProfileCommand::Kind::PULSE:
            command.value = LenientNumber(after_comma);
            break;
    }
    return command;
}

}  // namespace

std::vector<LedProfileCommand> ParseLedProfile(std::string_view bytes) {
    std::vector<LedProfileCommand> commands;
    nivora::files::ForEachLine(bytes, [&](std::string_view line) {
        if (auto command = ParseLine(line)) commands.push_back(*command);
    });
    return commands;
}

std::optional<std::string> FindLedProfile(const std::string& ledwiz_dir, const std::string& game,
                                          const std::function<bool(const std::string&)>& exists) {
    const std::string own = ledwiz_dir + "\\" + game + ".led";
    if (exists(own)) return own;
    const std::string fallback = ledwiz_dir + "\\_Default.led";
    if (exists(fallback)) return fallback;
    return std::nullopt;
}
