#include "frontend/display/trajectory_file.h"

#include <array>

#include "frontend/display/layout_text.h"

namespace nivora::layout {

std::int32_t NormaliseTrajectoryAngle(std::int32_t angle) {
    if (angle == -1) angle = 0;
    std::int32_t r = angle % 360;
    if (r < 0) r += 360;
    return r;
}

TrajectoryLine ParseTrajectoryLine(std::string_view line, bool main) {
    constexpr std::array<char, 5> kSeparators = {',', ',', ',', ',', ';'};
    std::array<std::int32_t, 5> fields{};
    std::size_t start = 0;
    std::size_t semicolon = std::string_view::npos;
    for (std::size_t f = 0; f < kSeparators.size(); ++f) {
        const std::size_t found = line.find(kSeparators[f], start);
        if (found == std::string_view::npos) {
            fields[f] = ParseLayoutInteger(line.substr(start));
            start = 0;
        } else {
            fields[f] = ParseLayoutInteger(line.substr(start, found - start));
            start = found + 1;
        }
        if (f == 4) semicolon = found;
    }
    TrajectoryLine out{fields[0], fields[1], fields[2], fields[3], NormaliseTrajectoryAngle(fields[4]), -1};
    if (main) {
        // The code sits between the ";" and a "*" after it; without a ";" the search starts at the
        // start of the line.
        const std::size_t from = semicolon == std::string_view::npos ? 0 : semicolon + 1;
        const std::size_t star = line.find('*', from);
        if (star != std::string_view::npos && star > 0) out.value2 = ParseLayoutInteger(line.substr(from, star - from));
    }
    return out;
}

TrajectoryData ParseTrajectoryText(std::string_view bytes, const TrajectoryParseOptions& options) {
    TrajectoryData data;
    for (const auto& line : SplitLayoutLines(bytes)) {
        if (IsLayoutComment(line)) continue;
        const TrajectoryLine point = ParseTrajectoryLine(line, options.main);
        data.points.push_back({point.x, point.y});
        if (options.ignore_resize)
            data.sizes.push_back({options.width, options.height});
        else
            data.sizes.push_back({point.w, point.h});
        data.values.push_back(point.angle);
        if (options.main) data.values2.push_back(point.value2);
    }
    return data;
}

void LoadTrajectory(CLayoutItem& item, TrajectoryKind kind, const std::optional<std::string>& bytes) {
    const bool main = kind == TrajectoryKind::Main;
    auto& points = item.TrajectoryPoints(kind);
    auto& sizes = item.TrajectorySizes(kind);
    auto& values = item.TrajectoryValues(kind);
    points.clear();
    sizes.clear();
    values.clear();
    if (main) item.m_aTrajectoryValues2.clear();
    if (!bytes) {
        item.UseTrajectorySwitch(kind) = 0;
        return;
    }
    TrajectoryParseOptions options;
    options.main = main;
    options.ignore_resize = item.IgnoreResizeSwitch(kind) != 0;
    options.width = item.m_nWidth;
    options.height = item.m_nHeight;
    TrajectoryData data = ParseTrajectoryText(*bytes, options);
    // A trajectory without a point cannot be followed: it is off, as a missing file is.
    if (data.points.empty()) item.UseTrajectorySwitch(kind) = 0;
    points = std::move(data.points);
    sizes = std::move(data.sizes);
    values = std::move(data.values);
    if (main) item.m_aTrajectoryValues2 = std::move(data.values2);
}

}  // namespace nivora::layout
