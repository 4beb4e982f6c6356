// Trajectory files from outside, read into every kind of trajectory, then stepped and read at
// indices taken from the data (start indices past the end, replica offsets past twice the count).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "frontend/display/trajectory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t start = 0;
    std::int64_t offset = 0;
    if (size >= 4) std::memcpy(&start, data, 4);
    if (size >= 12) std::memcpy(&offset, data + 4, 8);
    const std::optional<std::string> bytes(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto kind : {TrajectoryKind::Main, TrajectoryKind::Enter, TrajectoryKind::Exit, TrajectoryKind::Enter2,
                            TrajectoryKind::Exit2}) {
        CLayoutItem item;
        item.UseTrajectorySwitch(kind) = -1;
        item.m_nTrajectoryIgnoreResize = size % 2 == 0 ? -1 : 0;
        nivora::layout::LoadTrajectory(item, kind, bytes);
        item.TrajectoryIndex(kind) = start;
        (void)item.GetTrajectoryPosition();
        (void)item.GetTrajectoryPointAt(offset);
        (void)item.GetTrajectoryValue2At(offset);
        (void)item.GetEnterTrajectorySizeAt(offset);
        (void)item.GetExitTrajectoryValueAt(offset);
        (void)item.GetEnterTrajectory2PointAt(offset);
        (void)item.GetExitTrajectory2SizeAt(offset);
        item.Advance(kind, true);
        item.Advance(kind, false);
    }
    return 0;
}
