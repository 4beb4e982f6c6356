// Reading the simulated LED board set's log ("ms board b0 ... b7" per line, bytes in hexadecimal).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nivora::testing {

struct LedWizLogLine {
    std::uint32_t ms = 0;
    int board = 0;
    std::array<std::uint8_t, 8> bytes{};
    // The eight bytes as the log writes them: "40 ff 00 ff 00 02 00 00".
    std::string Hex() const;
    bool IsSba() const { return bytes[0] == 64; }
};

// Every line of the log at PATH; an empty list when the file is missing. A malformed line fails the
// running test (ADD_FAILURE) and is left out.
std::vector<LedWizLogLine> ReadLedWizLog(const std::filesystem::path& path);

// The lines' "board: bytes" texts, for comparing a whole log at once in a test's output.
std::vector<std::string> LedWizLogTexts(const std::vector<LedWizLogLine>& lines);

}  // namespace nivora::testing
