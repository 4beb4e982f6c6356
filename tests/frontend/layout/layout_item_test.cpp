#include "frontend/display/layout_item.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CLayoutItem ItemWithPoints(int n) {
    CLayoutItem item;
    for (int i = 0; i < n; ++i) {
        item.m_aTrajectoryPoints.push_back({i * 10, i * 20});
        item.m_aTrajectorySizes.push_back({i + 1, i + 2});
        item.m_aTrajectoryValues.push_back(i * 30);
        item.m_aTrajectoryValues2.push_back(i % 4);
    }
    return item;
}

struct StepCase {
    int points;
    bool one_pass;
    std::vector<int> visits;  // indices after each step from index 0
};

class TrajectoryStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(TrajectoryStepping, VisitsTheIndicesOfItsMode) {
    const auto& c = GetParam();
    CLayoutItem item = ItemWithPoints(c.points);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.visits.size(); ++i) seen.push_back(item.AdvanceTrajectory(c.one_pass));
    EXPECT_EQ(seen, c.visits);
    EXPECT_EQ(item.m_nTrajectoryIndex, c.visits.back());
}

INSTANTIATE_TEST_SUITE_P(LayoutItem, TrajectoryStepping,
                         ::testing::Values(StepCase{5, false, {1, 2, 3, 0, 1, 2, 3, 0}},  // the last point is skipped
                                           StepCase{5, true, {1, 2, 3, 4, 4, 4}},
                                           StepCase{1, false, {0, 0, 0}}, StepCase{1, true, {0, 0, 0}},
                                           StepCase{0, false, {0, 0}}, StepCase{0, true, {0, 0}}));

TEST(LayoutItem, EveryTrajectorySteppsItsOwnIndexOverItsOwnPoints) {
    CLayoutItem item;
    item.m_aTrajectoryPointsExitItem2.resize(3);
    item.m_aTrajectorySizesExitItem2.resize(3);
    item.m_aTrajectoryValuesExitItem2.resize(3);
    EXPECT_EQ(item.AdvanceExitTrajectory2(true), 1);
    EXPECT_EQ(item.AdvanceExitTrajectory2(true), 2);
    EXPECT_EQ(item.AdvanceExitTrajectory2(true), 2);
    EXPECT_EQ(item.m_nTrajectoryIndexExitItem2, 2);
    EXPECT_EQ(item.AdvanceEnterTrajectory(true), 0);  // empty enter trajectory
    EXPECT_EQ(item.m_nTrajectoryIndex, 0);
}

TEST(LayoutItem, AtIndexReadsWrapByThePointCount) {
    const CLayoutItem item = ItemWithPoints(5);
    struct Case {
        std::int64_t index;
        int point;
    };
    // n wraps to 0 and 2n-1 to n-1 as before; 2n and beyond, and negative indices, now wrap too
    // instead of failing.
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{5, 0}, Case{9, 4}, Case{10, 0}, Case{23, 3}, Case{-1, 4},
                         Case{-6, 4}, Case{std::int64_t{1} << 40, static_cast<int>((std::int64_t{1} << 40) % 5)}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(item.GetTrajectoryPointAt(c.index), (LayoutPoint{c.point * 10, c.point * 20}));
        EXPECT_EQ(item.GetTrajectorySizeAt(c.index), (LayoutSize{c.point + 1, c.point + 2}));
        EXPECT_EQ(item.GetTrajectoryValueAt(c.index), c.point * 30);
        EXPECT_EQ(item.GetTrajectoryValue2At(c.index), c.point % 4);
    }
}

TEST(LayoutItem, EmptyTrajectoriesReadAsZeros) {
    const CLayoutItem item;
    EXPECT_EQ(item.GetTrajectoryPosition(), (LayoutPoint{0, 0}));
    EXPECT_EQ(item.GetTrajectorySize(), (LayoutSize{0, 0}));
    EXPECT_EQ(item.GetEnterTrajectoryPointAt(7), (LayoutPoint{0, 0}));
    EXPECT_EQ(item.GetExitTrajectorySizeAt(-3), (LayoutSize{0, 0}));
    EXPECT_EQ(item.GetTrajectoryValue2At(2), -1);
}

TEST(LayoutItem, StartIndexPastTheEndIsKeptInsideTheTrajectory) {
    CLayoutItem item = ItemWithPoints(5);
    item.m_nTrajectoryXToAdd = 3;
    item.m_nTrajectoryYToAdd = -4;
    item.m_nTrajectoryIndex = 7;  // "trajectorystartindex" 7 on five points
    EXPECT_EQ(item.GetTrajectoryPosition(), (LayoutPoint{20 + 3, 40 - 4}));
    EXPECT_EQ(item.GetTrajectorySize(), (LayoutSize{3, 4}));
    EXPECT_EQ(item.GetTrajectoryValue(), 60);
    EXPECT_EQ(item.AdvanceTrajectory(false), 3);
    item.m_nTrajectoryIndex = 2147483647;
    EXPECT_EQ(item.AdvanceTrajectory(false), static_cast<int>(2147483647 % 5) + 1);
}

TEST(LayoutItem, ResetRestoresDefaultsButKeepsTrajectoriesAndRuntimeTicks) {
    CLayoutItem item = ItemWithPoints(2);
    item.m_nAlpha = 3;
    item.m_strDefaultText = "x";
    item.m_nType = 7;
    item.m_nSelectionPos = 4;
    item.m_nTrajectoryLastTick = 99;
    item.m_bBlinkShown = true;
    item.m_nTrajectoryIndexEnterItem = 2;
    item.Reset();
    EXPECT_EQ(item.m_nAlpha, 255);
    EXPECT_EQ(item.m_strDefaultText, "Powered by Nivora Fe");
    EXPECT_EQ(item.m_nType, -1);
    EXPECT_EQ(item.m_nSelectionPos, 0);
    EXPECT_EQ(item.m_nTrajectoryIndexEnterItem, 0);
    EXPECT_EQ(item.m_nTrajectoryLastTick, 99);
    EXPECT_TRUE(item.m_bBlinkShown);
    EXPECT_EQ(item.m_aTrajectoryPoints.size(), 2u);
    item.ClearTrajectories();
    EXPECT_TRUE(item.m_aTrajectoryPoints.empty());
    EXPECT_TRUE(item.m_aTrajectoryValues2.empty());
}

TEST(LayoutItem, CopiesOwnTheirArrays) {
    CLayoutItem original = ItemWithPoints(3);
    original.m_nTrajectoryIndex = 2;
    CLayoutItem copy(original);
    copy.m_aTrajectoryPoints[0] = {-1, -1};
    copy.AdvanceTrajectory(false);
    EXPECT_EQ(original.m_aTrajectoryPoints[0], (LayoutPoint{0, 0}));
    EXPECT_EQ(original.m_nTrajectoryIndex, 2);
    EXPECT_EQ(copy.m_nTrajectoryIndex, 0);
}

}  // namespace
