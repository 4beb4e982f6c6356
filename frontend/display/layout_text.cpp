#include "frontend/display/layout_text.h"

#include "frontend/core/config_line.h"

#include <limits>

#include "platform/files/files.h"

namespace nivora::layout {

std::vector<std::string> SplitLayoutLines(std::string_view bytes) {
    if (bytes.find('\n') == std::string_view::npos) return nivora::files::SplitLines(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

bool IsLayoutComment(std::string_view line) { return IsConfigComment(line); }

LayoutKeyValue SplitLayoutKeyValue(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return {line, line};
    return {line.substr(0, eq), line.substr(eq + 1)};
}

std::int32_t ParseLayoutInteger(std::string_view text) { return ParseConfigInteger(text); }

std::int32_t TransparentColorToPixel(std::int32_t colorref) {
    const auto c = static_cast<std::uint32_t>(colorref);
    const std::uint32_t red = c & 0xFF;
    const std::uint32_t green = (c >> 8) & 0xFF;
    const std::uint32_t blue = (c >> 16) & 0xFF;
    return static_cast<std::int32_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
}

}  // namespace nivora::layout
