#include "frontend/display/trajectory_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nivora::layout::LoadTrajectory;
using nivora::layout::NormaliseTrajectoryAngle;
using nivora::layout::ParseTrajectoryLine;
using nivora::layout::ParseTrajectoryText;
using nivora::layout::TrajectoryLine;

TEST(TrajectoryFile, Angles) {
    struct Case {
        int in, out;
    };
    for (const Case c : {Case{-1, 0}, Case{360, 0}, Case{-90, 270}, Case{725, 5}, Case{-2, 358}, Case{359, 359},
                         Case{0, 0}, Case{-360, 0}, Case{-2147483647 - 1, 232}, Case{2147483647, 127}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(NormaliseTrajectoryAngle(c.in), c.out);
    }
}

TEST(TrajectoryFile, Lines) {
    struct Case {
        std::string line;
        bool main;
        TrajectoryLine expected;
    };
    for (const Case& c : {
             Case{"120,40,64,48,0;", false, {120, 40, 64, 48, 0, -1}},
             Case{"120,40,64,48,90;1*", true, {120, 40, 64, 48, 90, 1}},
             Case{"1,2,3,4,5;7", true, {1, 2, 3, 4, 5, -1}},
             Case{"1,2,3,4,5;7*", true, {1, 2, 3, 4, 5, 7}},
             Case{"1,2,3,4,5;7*", false, {1, 2, 3, 4, 5, -1}},
             Case{"", true, {0, 0, 0, 0, 0, -1}},
             Case{" -5, +6,x,4,725;;3*", true, {-5, 6, 0, 4, 5, 0}},  // ";3" converts to 0
             // A missing separator: the field runs to the end and the next starts at the line's start.
             Case{"1,2", false, {1, 2, 1, 2, 1}},
             Case{"7", false, {7, 7, 7, 7, 7}},
             Case{"1,2,3,4,5", true, {1, 2, 3, 4, 5, -1}},
             Case{"9*", true, {9, 9, 9, 9, 9, 9}},  // no ";": the code is searched from the start
             Case{"*5,1,1,1,1;", true, {0, 1, 1, 1, 1, -1}},
             Case{"10,20,30,40,50;-1*", true, {10, 20, 30, 40, 50, -1}},
         }) {
        SCOPED_TRACE(c.line);
        TrajectoryLine expected = c.expected;
        if (!c.main) expected.value2 = -1;
        EXPECT_EQ(ParseTrajectoryLine(c.line, c.main), expected);
    }
}

TEST(TrajectoryFile, CommentsAreSkippedAndEmptyLinesArePoints) {
    const auto data = ParseTrajectoryText("// a comment\r\n1,2,3,4,5;\r\n\r\n/not a comment\r\n", {});
    ASSERT_EQ(data.points.size(), 3u);
    EXPECT_EQ(data.points[1], (LayoutPoint{0, 0}));
    EXPECT_EQ(data.sizes[1], (LayoutSize{0, 0}));
    EXPECT_EQ(data.values2, (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST(TrajectoryFile, IgnoreResizeTakesTheItemSize) {
    CLayoutItem item;
    item.m_nUseTrajectory = -1;
    item.m_nTrajectoryIgnoreResize = -1;
    item.m_nWidth = 64;
    item.m_nHeight = 48;
    LoadTrajectory(item, TrajectoryKind::Main, std::string("1,2,3,4,5;\n\n"));
    ASSERT_EQ(item.m_aTrajectorySizes.size(), 2u);
    EXPECT_EQ(item.m_aTrajectorySizes[0], (LayoutSize{64, 48}));
    EXPECT_EQ(item.m_aTrajectorySizes[1], (LayoutSize{64, 48}));
}

TEST(TrajectoryFile, LoadingReplacesThePointsAndSwitchesEmptyOrMissingFilesOff) {
    CLayoutItem item;
    item.m_nUseTrajectoryEnterItem2 = -1;
    LoadTrajectory(item, TrajectoryKind::Enter2, std::string("1,1,1,1,1;\n2,2,2,2,2;\n"));
    LoadTrajectory(item, TrajectoryKind::Enter2, std::string("1,1,1,1,1;\n2,2,2,2,2;\n"));
    EXPECT_EQ(item.m_aTrajectoryPointsEnterItem2.size(), 2u);
    EXPECT_EQ(item.m_nUseTrajectoryEnterItem2, -1);

    struct Case {
        const char* what;
        std::optional<std::string> bytes;
    };
    for (const Case& c : {Case{"missing", std::nullopt}, Case{"empty", std::string()},
                          Case{"comments only", std::string("// a\r\n// b\r\n")}}) {
        SCOPED_TRACE(c.what);
        CLayoutItem main;
        main.m_nUseTrajectory = -1;
        main.m_aTrajectoryPoints.push_back({1, 1});
        main.m_aTrajectoryValues2.push_back(1);
        LoadTrajectory(main, TrajectoryKind::Main, c.bytes);
        EXPECT_EQ(main.m_nUseTrajectory, 0);
        EXPECT_TRUE(main.m_aTrajectoryPoints.empty());
        EXPECT_TRUE(main.m_aTrajectoryValues2.empty());
        EXPECT_EQ(main.GetTrajectoryPosition(), (LayoutPoint{0, 0}));
    }
}

TEST(TrajectoryFile, TenThousandPointsLoopAndStopLikeShortOnes) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i) bytes += std::to_string(i) + "," + std::to_string(-i) + ",1,1," + std::to_string(i) + ";\n";
    CLayoutItem item;
    item.m_nUseTrajectory = -1;
    item.m_nTrajectoryIgnoreResize = 0;
    LoadTrajectory(item, TrajectoryKind::Main, bytes);
    ASSERT_EQ(item.m_aTrajectoryPoints.size(), 10000u);
    EXPECT_EQ(item.GetTrajectoryValueAt(9999), 9999 % 360);
    item.m_nTrajectoryIndex = 9997;
    EXPECT_EQ(item.AdvanceTrajectory(false), 9998);
    EXPECT_EQ(item.AdvanceTrajectory(false), 0);
    item.m_nTrajectoryIndex = 9997;
    item.AdvanceTrajectory(true);
    EXPECT_EQ(item.AdvanceTrajectory(true), 9999);
    EXPECT_EQ(item.AdvanceTrajectory(true), 9999);
    // Copies drawn along the trajectory at 3 x 5000 points on.
    EXPECT_EQ(item.GetTrajectoryPointAt(9999 + 3 * 5000), (LayoutPoint{4999, -4999}));
}

}  // namespace
