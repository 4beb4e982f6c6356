#include "tests/support/ledwiz_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nivora::testing {

std::string LedWizLogLine::Hex() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

std::vector<LedWizLogLine> ReadLedWizLog(const std::filesystem::path& path) {
    std::vector<LedWizLogLine> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        LedWizLogLine line;
        bool ok = static_cast<bool>(fields >> line.ms >> line.board);
        for (auto& byte : line.bytes) {
            unsigned value = 0;
            ok = ok && static_cast<bool>(fields >> std::hex >> value) && value <= 0xFF;
            byte = static_cast<std::uint8_t>(value);
        }
        std::string rest;
        if (!ok || (fields >> rest)) {
            ADD_FAILURE() << "malformed LED log line: " << text;
            continue;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> LedWizLogTexts(const std::vector<LedWizLogLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(std::to_string(line.board) + ": " + line.Hex());
    return texts;
}

}  // namespace nivora::testing
