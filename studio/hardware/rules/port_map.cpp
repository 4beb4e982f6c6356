/*
 * Converts a board's wiring between PortMap and its text lines. ParsePortMapLine cuts a line into
 * fields without judging them, and ApplyPortMapLines checks those fields and changes the map line
 * by line. ParseWiredOutput is the stricter cutter: it wants all four separators in their order or
 * gives nothing.
 */
#include "studio/hardware/rules/port_map.h"

#include <charconv>

namespace nivora::studio::hardware {

namespace {

// Empty when either end was not found or the separators stand in the wrong order, so callers need
// not check positions first.
std::string_view Between(std::string_view text, std::size_t from, std::size_t to) {
    if (from == std::string_view::npos || to == std::string_view::npos || to < from) return {};
    return text.substr(from, to - from);
}

std::optional<int> WholeNumber(std::string_view text) {
    // Nine digits at most, so the value fits an int; the whole text must be used up, which refuses
    // "2 " and "2x".
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string PortMapFileName(int board) { return "LedWiz" + std::to_string(board) + ".conf"; }

std::string PortMapPath(std::string_view folder, int board) {
    std::string path(folder);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    return path + PortMapFileName(board);
}

std::vector<std::string> FormatPortMap(int board, const PortMap& map) {
    std::vector<std::string> lines;
    lines.reserve(kOutputsPerBoard);
    for (int k = 1; k <= kOutputsPerBoard; ++k) {
        // Outputs count from 1 and rows from 0. The map has one pulse, repeated on each line: a
        // default row 1 of board 2 becomes "2/1:<Nothing>,48;2".
        const PortWiring& row = map.rows[static_cast<std::size_t>(k - 1)];
        lines.push_back(std::to_string(board) + "/" + std::to_string(k) + ":" + row.control + "," +
                        std::to_string(row.level) + ";" + std::to_string(map.pulse));
    }
    return lines;
}

PortMapLine ParsePortMapLine(std::string_view line) {
    PortMapLine out;
    const auto slash = line.find('/');
    const auto colon = line.find(':');
    const auto comma = line.find(',');
    const auto semi = line.find(';');
    // A missing separator is passed on as npos, since npos + 1 would wrap to 0 and cut from the
    // start of the line.
    out.output = std::string(Between(line, slash == std::string_view::npos ? slash : slash + 1, colon));
    out.control = std::string(Between(line, colon == std::string_view::npos ? colon : colon + 1, comma));
    out.level = std::string(Between(line, comma == std::string_view::npos ? comma : comma + 1, semi));
    if (semi != std::string_view::npos) out.pulse = WholeNumber(line.substr(semi + 1, 3));
    return out;
}

void ApplyPortMapLines(const std::vector<std::string>& lines, PortMap& map, std::vector<int>* bad_lines) {
    int number = 0;
    for (const auto& text : lines) {
        ++number;
        const PortMapLine line = ParsePortMapLine(text);
        if (!line.pulse || *line.pulse < 1 || *line.pulse > 7) {
            if (bad_lines) bad_lines->push_back(number);
            continue;
        }
        // Set before the output is checked, so a line with an unusable output or level still
        // changes the pulse, and the last line with a pulse of 1 to 7 wins.
        map.pulse = *line.pulse;
        const auto output = WholeNumber(line.output);
        // Comparing with the number written back refuses forms such as "07", which reads as 7 but
        // is not "7". Such a line is passed over without entering BAD_LINES.
        if (!output || *output < 1 || *output > kOutputsPerBoard || std::to_string(*output) != line.output) continue;
        const auto level = WholeNumber(line.level);
        if (!level || *level < 0 || *level > 52) {
            if (bad_lines) bad_lines->push_back(number);
            continue;
        }
        // Reached only once output and level have both passed, so a row's control and level change
        // together or not at all.
        PortWiring& row = map.rows[static_cast<std::size_t>(*output - 1)];
        row.control = line.control;
        row.level = *level;
    }
}

std::optional<WiredOutput> ParseWiredOutput(std::string_view line) {
    const auto slash = line.find('/');
    const auto colon = line.find(':');
    const auto comma = line.find(',');
    const auto semi = line.find(';');
    if (slash == std::string_view::npos || colon == std::string_view::npos || comma == std::string_view::npos ||
        semi == std::string_view::npos || !(slash < colon && colon < comma && comma < semi))
        return std::nullopt;
    WiredOutput out;
    out.board = std::string(line.substr(0, slash));
    out.output = std::string(Between(line, slash + 1, colon));
    out.control = std::string(Between(line, colon + 1, comma));
    out.level = std::string(Between(line, comma + 1, semi));
    return out;
}

} // namespace nivora::studio::hardware
