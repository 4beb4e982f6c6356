#include "platform/ledwiz/protocol.h"

#include <cstddef>

namespace nivora::ledwiz {

Report MakeSbaReport(const Banks& banks, std::uint8_t speed) {
    return Report{kSbaMarker, banks[0], banks[1], banks[2], banks[3], ClampSpeed(speed), 0, 0};
}

std::array<Report, 4> MakePbaReports(const Levels& levels) {
    std::array<Report, 4> reports{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A value that could be taken for the SBA marker is never sent; levels stay within the wire
        // range in any case (WireLevel), this only guards callers that fill Levels by hand.
        const std::uint8_t value = levels[i] == kSbaMarker ? kFullLevel : levels[i];
        reports[i / 8][i % 8] = value;
    }
    return reports;
}

std::vector<Report> ReportsToShow(const BoardState& wanted, const std::optional<BoardState>& shown) {
    std::vector<Report> reports;
    if (!shown || shown->banks != wanted.banks || shown->speed != wanted.speed) {
        reports.push_back(MakeSbaReport(wanted.banks, wanted.speed));
    }
    if (!shown || shown->levels != wanted.levels) {
        for (const Report& report : MakePbaReports(wanted.levels)) reports.push_back(report);
    }
    return reports;
}

void ApplyReport(const Report& report, BoardState& state, int& pba_position) {
    if (report[0] == kSbaMarker) {
        for (std::size_t bank = 0; bank < kBanks; ++bank) state.banks[bank] = report[1 + bank];
        state.speed = report[5];
        pba_position = 0;
        return;
    }
    pba_position = ((pba_position % 4) + 4) % 4;
    const auto first = static_cast<std::size_t>(pba_position) * 8;
    for (std::size_t i = 0; i < 8; ++i) state.levels[first + i] = report[i];
    pba_position = (pba_position + 1) % 4;
}

}  // namespace nivora::ledwiz
