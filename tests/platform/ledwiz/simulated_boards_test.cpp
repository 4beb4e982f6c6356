#include "platform/ledwiz/simulated_boards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace nivora::ledwiz {
namespace {

TEST(SimulatedBoards, BoardListsFromTheEnvironmentText) {
    struct Case {
        const char* text;
        std::vector<int> boards;
    };
    const Case cases[] = {
        {"", {1}},           {"1", {1}},          {"1,2", {1, 2}},      {" 3 , 16 ", {3, 16}},
        {"2,2,1", {2, 1}},   {"0,17,x", {1}},     {"5,,7,", {5, 7}},    {"16,abc,4", {16, 4}},
        {"1.5,2", {2}},      {"-1,3", {3}},       {"007", {1}},         {"12345678901234567890", {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSimulatedBoardList(c.text), c.boards) << c.text;
}

TEST(SimulatedBoards, EachReportIsOneLogLineAndDecodedIntoTheBoard) {
    nivora::testing::TempDir dir;
    std::uint32_t now = 0;
    SimulatedBoards sim({1, 2}, dir / "log.txt", [&] { return now; });
    EXPECT_FALSE(sim.Write(1, Report{})) << "not open";
    ASSERT_TRUE(sim.Open(1));
    ASSERT_TRUE(sim.Open(2));
    EXPECT_FALSE(sim.Open(3));
    now = 12;
    EXPECT_TRUE(sim.Write(1, Report{64, 255, 0, 255, 0, 2, 0, 0}));
    now = 1234567;
    EXPECT_TRUE(sim.Write(2, Report{0x30, 1, 2, 3, 0x81, 0x84, 0, 10}));
    EXPECT_EQ(dir.Read("log.txt"), "12 1 40 ff 00 ff 00 02 00 00\n1234567 2 30 01 02 03 81 84 00 0a\n");
    EXPECT_EQ(sim.State(1)->banks, (Banks{255, 0, 255, 0}));
    EXPECT_EQ(sim.State(1)->speed, 2);
    EXPECT_EQ(sim.State(2)->levels[4], 0x81);
    EXPECT_FALSE(sim.State(3));
    sim.Close(2);
    EXPECT_FALSE(sim.Write(2, Report{}));
    EXPECT_EQ(sim.Written().size(), 2u);
}

TEST(SimulatedBoards, AnUnwritableLogLeavesTheBoardsWorking) {
    nivora::testing::TempDir dir;
    SimulatedBoards sim({1}, dir / "missing-folder" / "log.txt");
    ASSERT_TRUE(sim.Open(1));
    EXPECT_TRUE(sim.Write(1, Report{64, 1, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(sim.State(1)->banks[0], 1);
}

TEST(SimulatedBoards, TheEnvironmentChoosesTheSimulation) {
    nivora::testing::TempDir dir;
    const std::string log = (dir / "env.log").string();
    ::setenv("NIVORA_LEDWIZ_SIM", log.c_str(), 1);
    ::setenv("NIVORA_LEDWIZ_SIM_BOARDS", "2,4", 1);
    auto link = MakeSystemBoardLink();
    EXPECT_EQ(link->Describe(), "simulated boards 2,4 -> " + log);
    EXPECT_EQ(link->AttachedProductIds(), (std::vector<std::uint16_t>{0xF1, 0xF3}));
    ::unsetenv("NIVORA_LEDWIZ_SIM_BOARDS");
    EXPECT_EQ(MakeSystemBoardLink()->AttachedProductIds(), (std::vector<std::uint16_t>{0xF0}));
    ::unsetenv("NIVORA_LEDWIZ_SIM");
    EXPECT_EQ(MakeSystemBoardLink()->Describe(), "hidraw");
}

}  // namespace
}  // namespace nivora::ledwiz
