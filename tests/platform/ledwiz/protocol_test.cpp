#include "platform/ledwiz/protocol.h"

#include <gtest/gtest.h>

namespace nivora::ledwiz {
namespace {

TEST(LedWizProtocol, LevelsReachTheWireAsTheBoardsReadThem) {
    struct Case {
        int value;
        int wire;
    };
    const Case cases[] = {{0, 0},     {1, 1},   {47, 47}, {48, 48},  {49, 129}, {50, 130}, {51, 131},
                          {52, 132},  {53, 48}, {64, 48}, {100, 48}, {128, 48}, {129, 48}, {255, 48},
                          {-1, 48},   {-200, 48}};
    for (const Case& c : cases) EXPECT_EQ(WireLevel(c.value), c.wire) << c.value;
}

TEST(LedWizProtocol, SpeedsAreForcedIntoOneToSeven) {
    const std::pair<int, int> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {4, 4}, {7, 7}, {8, 7}, {1000, 7}};
    for (const auto& [speed, clamped] : cases) EXPECT_EQ(ClampSpeed(speed), clamped) << speed;
}

TEST(LedWizProtocol, IdentifiersNameBoardsOneToSixteenOnly) {
    EXPECT_EQ(BoardNumberOf(0xF0), 1);
    EXPECT_EQ(BoardNumberOf(0xF1), 2);
    EXPECT_EQ(BoardNumberOf(0xFF), 16);
    for (int id : {-1, 0, 7, 0xEF, 0x100, 0x1F0}) EXPECT_FALSE(BoardNumberOf(id)) << id;
    EXPECT_EQ(DeviceIdOf(1), 0xF0);
    EXPECT_EQ(DeviceIdOf(16), 0xFF);
    EXPECT_EQ(ProductIdOf(1), 0x00F0);
    EXPECT_EQ(ProductIdOf(16), 0x00FF);
}

TEST(LedWizProtocol, SbaReportCarriesTheBanksAndTheSpeed) {
    EXPECT_EQ(MakeSbaReport({255, 0, 255, 0}, 2), (Report{64, 255, 0, 255, 0, 2, 0, 0}));
    EXPECT_EQ(MakeSbaReport({1, 2, 3, 4}, 0), (Report{64, 1, 2, 3, 4, 1, 0, 0}));
    EXPECT_EQ(MakeSbaReport({0, 0, 0, 0}, 9), (Report{64, 0, 0, 0, 0, 7, 0, 0}));
}

TEST(LedWizProtocol, PbaReportsCarryOutputsOneToThirtyTwoInOrder) {
    Levels levels{};
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i] = static_cast<std::uint8_t>(i + 1);
    levels[31] = 64;  // filled by hand: must not pass for an SBA marker
    const auto reports = MakePbaReports(levels);
    EXPECT_EQ(reports[0], (Report{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(reports[1], (Report{9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(reports[2], (Report{17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(reports[3], (Report{25, 26, 27, 28, 29, 30, 31, 48}));
    Levels marker{};
    marker.fill(64);
    for (const Report& report : MakePbaReports(marker)) EXPECT_NE(report[0], kSbaMarker);
}

TEST(LedWizProtocol, OnlyWhatChangedIsSent) {
    BoardState a;
    a.banks = {1, 0, 0, 0};
    a.levels.fill(48);
    BoardState banks_changed = a;
    banks_changed.banks[3] = 0x80;
    BoardState speed_changed = a;
    speed_changed.speed = 5;
    BoardState level_changed = a;
    level_changed.levels[20] = 3;
    BoardState both = level_changed;
    both.banks[0] = 0;

    struct Case {
        const char* name;
        BoardState wanted;
        std::optional<BoardState> shown;
        std::size_t reports;
        bool sba_first;
    };
    const Case cases[] = {
        {"unknown", a, std::nullopt, 5, true},  {"same", a, a, 0, false},
        {"banks", banks_changed, a, 1, true},   {"speed", speed_changed, a, 1, true},
        {"level", level_changed, a, 4, false},  {"both", both, a, 5, true},
    };
    for (const Case& c : cases) {
        const auto reports = ReportsToShow(c.wanted, c.shown);
        ASSERT_EQ(reports.size(), c.reports) << c.name;
        if (!reports.empty()) {
            EXPECT_EQ(reports[0][0] == kSbaMarker, c.sba_first) << c.name;
        }
        BoardState decoded = c.shown.value_or(BoardState{});
        int position = 0;
        for (const Report& report : reports) ApplyReport(report, decoded, position);
        EXPECT_EQ(decoded, c.wanted) << c.name;
    }
}

TEST(LedWizProtocol, BoardsDecodePbaReportsFromWhereTheLastSbaLeftThem) {
    BoardState state;
    int position = 2;
    ApplyReport(Report{64, 9, 8, 7, 6, 3, 0, 0}, state, position);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(state.banks, (Banks{9, 8, 7, 6}));
    EXPECT_EQ(state.speed, 3);
    ApplyReport(Report{1, 1, 1, 1, 1, 1, 1, 1}, state, position);
    ApplyReport(Report{2, 2, 2, 2, 2, 2, 2, 2}, state, position);
    ApplyReport(Report{3, 3, 3, 3, 3, 3, 3, 3}, state, position);
    ApplyReport(Report{4, 4, 4, 4, 4, 4, 4, 4}, state, position);
    ApplyReport(Report{5, 5, 5, 5, 5, 5, 5, 5}, state, position);  // wraps to outputs 1-8
    EXPECT_EQ(state.levels[0], 5);
    EXPECT_EQ(state.levels[8], 2);
    EXPECT_EQ(state.levels[31], 4);
    EXPECT_EQ(position, 1);
}

}  // namespace
}  // namespace nivora::ledwiz
