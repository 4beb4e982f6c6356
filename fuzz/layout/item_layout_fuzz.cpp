// Item-format layout files, with every trajectory file they name holding the same bytes, and the
// renderer's use of the result: stepping every trajectory and reading the copies along it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/display/layout_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const LayoutFolder folder{"C:\\layout\\", [&bytes](const std::string&) { return std::optional<std::string>(bytes); }};
    CLayoutFileFields fields;
    fields.ParseItemLayoutText(bytes, folder);
    for (auto& item : fields.m_aDrawOrder) {
        for (int step = 0; step < 3; ++step) {
            (void)item.GetTrajectoryPosition();
            (void)item.GetTrajectorySize();
            (void)item.GetTrajectoryValue();
            const std::int64_t copies = item.m_nTrajectoryReplication > 8 ? 8 : item.m_nTrajectoryReplication;
            for (std::int64_t k = 1; k < copies; ++k) {
                const std::int64_t at = item.m_nTrajectoryIndex + k * std::int64_t{item.m_nTrajectoryReplicationIndex};
                (void)item.GetTrajectoryPointAt(at);
                (void)item.GetTrajectorySizeAt(at);
                (void)item.GetTrajectoryValue2At(at);
            }
            item.AdvanceTrajectory(item.m_nTrajectoryOnePass != 0);
            item.AdvanceEnterTrajectory(false);
            item.AdvanceExitTrajectory2(true);
            (void)item.GetExitTrajectory2PointAt(item.m_nTrajectoryIndexExitItem2);
        }
    }
    return 0;
}
