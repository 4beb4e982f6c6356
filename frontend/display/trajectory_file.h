// Trajectory files: one point a line, "x,y,w,h,a;" and, in a main trajectory, an optional mirror
// and flip code "v*" after the ";". Lines starting with "//" are comments; every other line, an
// empty one included, is a point. Fields are decimal conversions; a missing separator makes the
// field run to the end of the line and the next field start again at the start of the line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/display/layout_item.h"

namespace nivora::layout {

struct TrajectoryLine {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;
    std::int32_t angle = 0;    // 0 to 359
    std::int32_t value2 = -1;  // mirror and flip code; -1 when the line has none (or is not a main line)
    friend bool operator==(const TrajectoryLine&, const TrajectoryLine&) = default;
};

// An angle from the file to 0..359: -1 means 0, others are taken modulo 360 (-90 gives 270).
std::int32_t NormaliseTrajectoryAngle(std::int32_t angle);

// One non-comment line. MAIN reads the optional sixth field.
TrajectoryLine ParseTrajectoryLine(std::string_view line, bool main);

struct TrajectoryParseOptions {
    bool main = true;
    // When set, every size is (width, height) instead of the file's w and h.
    bool ignore_resize = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct TrajectoryData {
    std::vector<LayoutPoint> points;
    std::vector<LayoutSize> sizes;
    std::vector<std::int32_t> values;
    std::vector<std::int32_t> values2;  // main trajectories only
};

// The points of a whole trajectory file.
TrajectoryData ParseTrajectoryText(std::string_view bytes, const TrajectoryParseOptions& options);

// Fills trajectory KIND of ITEM from a file's BYTES, as the five trajectory readers do: the arrays are
// emptied first; when the file is missing (nullopt) or holds no point, the item's use switch for that
// trajectory becomes 0. The item's ignore-resize switch, width and height are read as they are now.
// Changes no index.
void LoadTrajectory(CLayoutItem& item, TrajectoryKind kind, const std::optional<std::string>& bytes);

}  // namespace nivora::layout
