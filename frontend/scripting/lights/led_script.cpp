#include "frontend/scripting/lights/led_script.h"

#include <optional>

#include "frontend/scripting/lights/light_numbers.h"
#include "platform/files/files.h"

namespace {

std::optional<LedScriptStep> ParseLine(std::string_view line) {
    if (line.substr(0, 2) == "//") return std::nullopt;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view word = line.substr(0, colon);
    std::string_view rest = line.substr(colon + 1);

    LedScriptStep step;
    if (word == "WAIT" || word == "FDEL") {
        step.kind = word == "WAIT" ? LedScriptStep::Kind::WAIT : LedScriptStep::Kind::FDEL;
        step.value = LenientNumber(rest);
        return step;
    }
    std::size_t count = 0;
    if (word == "SBA") {
        step.kind = LedScriptStep::Kind::SBA;
        count = 5;
    } else if (word == "PBA") {
        step.kind = LedScriptStep::Kind::PBA;
        count = 32;
    } else if (word == "FAD") {
        step.kind = LedScriptStep::Kind::FAD;
        count = 32;
    } else {
        return std::nullopt;
    }
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    step.board = LenientNumber(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = rest.find(',');
        if (next == std::string_view::npos) {
            step.values[i] = LenientNumber(rest.substr(0, 3));  // the line's last field
            break;
        }
        step.values[i] = LenientNumber(rest.substr(0, next));
        rest.remove_prefix(next + 1);
    }
    return step;
}

}  // namespace

std::vector<LedScriptStep> ParseLedScript(std::string_view bytes) {
    std::vector<LedScriptStep> steps;
    nivora::files::ForEachLine(bytes, [&](std::string_view line) {
        if (auto step = ParseLine(line)) steps.push_back(*step);
    });
    return steps;
}
