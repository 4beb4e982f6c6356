// The rules of the status screens: the lines of the device diagnostics overlay and the loading
// screen's warning, time-out and captured-output lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::uint32_t kDiagnosticsGreen = 6618980;
inline constexpr std::uint32_t kDiagnosticsRed = 3289855;
inline constexpr std::uint32_t kDiagnosticsYellow = 65535;
inline constexpr std::uint32_t kDiagnosticsWhite = 16777215;
inline constexpr int kDiagnosticsFirstTop = 10;
inline constexpr int kDiagnosticsLineStep = 10;
inline constexpr int kDiagnosticsLineHeight = 15;
inline constexpr int kDiagnosticsFont = 10;

struct DiagnosticsLine {
    std::string text;
    std::uint32_t color = kDiagnosticsWhite;
};

// The overlay's lines from top to bottom (line i at top kDiagnosticsFirstTop + i * step): the
// activation count, the GP-Wiz49 trace lines of g_DeviceLogLines, the four GP-Wiz49 encoders
// (7 to 10) with their last commands, then the sixteen LED-Wiz boards (0xF0 to 0xFF). FOUND
// answers whether a board is attached.
std::vector<DiagnosticsLine> DiagnosticsLines(int activation_count, const std::function<bool(int)>& found);

// The loading screen's warning is shown from 3000 ms before the time-out; a time-out below 3000 ms
// never shows it (the difference wraps), while the time-out itself still applies.
inline constexpr std::int32_t kLoadingWarningLeadMs = 3000;
bool LoadingWarningDue(std::uint32_t now, std::uint32_t launch_tick, std::int32_t max_delay_ms);
bool LoadingTimedOut(std::uint32_t now, std::uint32_t launch_tick, std::int32_t max_delay_ms);

// The lines of an emulator's captured output as the warning writes them: each piece up to the next
// line end ("\r\n", "\r" or "\n") is one line; the lines stop when the rest is 3 characters or
// shorter, holds no further line end, or the next piece is empty.
std::vector<std::string> CapturedOutputLines(std::string_view output);
