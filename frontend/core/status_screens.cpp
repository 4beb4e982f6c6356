#include "frontend/core/status_screens.h"

#include <cstdio>

#include "frontend/core/external_commands.h"
#include "frontend/lists/str_array.h"

namespace {

constexpr int kFirstGpWiz = 7;
constexpr int kLastGpWiz = 10;
constexpr int kFirstLedWiz = 0xF0;
constexpr int kLastLedWiz = 0xFF;

std::string Hex(int board) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", board);
    return text;
}

void AddBoard(std::vector<DiagnosticsLine>& lines, const std::string& name, int number, int board, bool found) {
    lines.push_back({name + " #" + std::to_string(number) + (found ? " Found! (0x" : " NOT Found! (0x") + Hex(board) + ")",
                     found ? kDiagnosticsGreen : kDiagnosticsRed});
}

}  // namespace

std::vector<DiagnosticsLine> DiagnosticsLines(int activation_count, const std::function<bool(int)>& found) {
    std::vector<DiagnosticsLine> lines;
    lines.push_back({"Screen has been activated :" + std::to_string(activation_count) + " times", kDiagnosticsGreen});
    for (int i = 0; i < g_DeviceLogLines.GetCount(); ++i) lines.push_back({g_DeviceLogLines.GetAt(i), kDiagnosticsWhite});
    for (int board = kFirstGpWiz; board <= kLastGpWiz; ++board) {
        const int number = board - kFirstGpWiz + 1;
        const std::string name = "GPWIZ49 #" + std::to_string(number);
        const auto at = static_cast<std::size_t>(board);
        AddBoard(lines, "GPWIZ49", number, board, found(board));
        lines.push_back({name + " previous command :" + g_aGpWizPrevCommand[at], kDiagnosticsYellow});
        lines.push_back({name + " last command :" + g_aGpWizLastCommand[at], kDiagnosticsYellow});
        lines.push_back({name + " last status : " + g_aGpWizStatus[at], kDiagnosticsYellow});
        lines.push_back({g_aGpWizError[at], kDiagnosticsYellow});
    }
    for (int board = kFirstLedWiz; board <= kLastLedWiz; ++board) {
        AddBoard(lines, "LED-WIZ", board - kFirstLedWiz + 1, board, found(board));
    }
    return lines;
}

bool LoadingWarningDue(std::uint32_t now, std::uint32_t launch_tick, std::int32_t max_delay_ms) {
    return now - launch_tick > static_cast<std::uint32_t>(max_delay_ms - kLoadingWarningLeadMs);
}

bool LoadingTimedOut(std::uint32_t now, std::uint32_t launch_tick, std::int32_t max_delay_ms) {
    return now - launch_tick > static_cast<std::uint32_t>(max_delay_ms);
}

std::vector<std::string> CapturedOutputLines(std::string_view output) {
    std::vector<std::string> lines;
    std::string_view rest = output;
    while (rest.size() > 3) {
        const auto end = rest.find_first_of("\r\n");
        if (end == std::string_view::npos || end == 0) break;
        lines.emplace_back(rest.substr(0, end));
        std::size_t next = end + 1;
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n') ++next;
        rest.remove_prefix(next);
    }
    return lines;
}
