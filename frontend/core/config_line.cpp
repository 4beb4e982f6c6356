#include "frontend/core/config_line.h"

#include <limits>

#include "platform/files/files.h"

bool IsConfigComment(std::string_view line) { return line.size() >= 2 && line[0] == '/' && line[1] == '/'; }

ConfigLine SplitConfigLine(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return {nivora::files::ToUpperAscii(line), std::string(line)};
    return {nivora::files::ToUpperAscii(line.substr(0, eq)), std::string(line.substr(eq + 1))};
}

std::int32_t ParseConfigInteger(std::string_view text) {
    std::size_t i = 0;
    auto is_space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (i < text.size() && is_space(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) value = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::string FolderWithBackslash(const std::string& path) {
    const auto at = path.rfind('\\');
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}
