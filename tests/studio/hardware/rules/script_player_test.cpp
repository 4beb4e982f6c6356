/*
 * Checks the light-script player and the two board tests by the exact sequence of calls they make
 * on a recording set of boards. A run opens all sixteen boards, carries out the commands in order
 * and ends with FreeAll, also when it is stopped early. Waiting goes through a Pause object whose
 * Sleep returns false to end the run, so most tests use a fake that takes no time. PlayerState
 * lives outside the run and carries the last levels and the fade delay into the next one.
 */
#include "studio/hardware/rules/script_player.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/support/recording_led_calls.h"

namespace nivora::studio::hardware {
namespace {

using testing::RecordingLedCalls;
using Lines = std::vector<std::string>;

// A fake clock: sleeps are recorded, never waited; STOP_AFTER sleeps end the run.
class FakePause final : public Pause {
  public:
    // Sleeps of zero are not recorded and so do not count towards stop_after. With stop_after = 3
    // the third recorded sleep returns false.
    bool Sleep(std::int64_t ms) override {
        if (ms > 0) sleeps.push_back(ms);
        return stop_after < 0 || static_cast<int>(sleeps.size()) < stop_after;
    }
    std::vector<std::int64_t> sleeps;
    int stop_after = -1;
};

std::vector<ScriptCommand> Parse(const Lines& lines) {
    auto parsed = ParseScript(lines);
    EXPECT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed));
    // With a script that does not parse, std::get throws, so a bad test script cannot play as an
    // empty one.
    return std::get<std::vector<ScriptCommand>>(parsed);
}

// Gives output 1 the first value and the other 31 outputs the second, so a test can watch two
// fades in different directions.
std::string Levels(int first, int rest) {
    std::string text = std::to_string(first);
    for (int k = 1; k < 32; ++k) text += "," + std::to_string(rest);
    return text;
}

Lines OnlyPba(const Lines& calls) {
    Lines out;
    for (const auto& c : calls)
        if (c.starts_with("PBA")) out.push_back(c);
    return out;
}

TEST(ScriptPlayer, EmptyScriptOpensSixteenBoardsAndReleasesThem) {
    RecordingLedCalls calls;
    FakePause pause;
    PlayerState state;
    EXPECT_TRUE(PlayScript({}, calls, pause, state));
    const auto recorded = calls.calls();
    // Sixteen Init calls plus FreeAll. The id is 0xf0 plus the board number less one, so board 16
    // is ff.
    ASSERT_EQ(recorded.size(), 17u);
    EXPECT_EQ(recorded.front(), "Init f0");
    EXPECT_EQ(recorded[15], "Init ff");
    EXPECT_EQ(recorded.back(), "FreeAll");
}

TEST(ScriptPlayer, FadeFrom48To0SendsFiftyFourPbaCalls) {
    RecordingLedCalls calls;
    FakePause pause;
    PlayerState state;
    PlayScript(Parse({"PBA:1," + Levels(48, 0), "FDEL:20", "FAD:1," + Levels(0, 0)}), calls, pause, state);
    const Lines pba = OnlyPba(calls.calls());
    // A fade sends 54 steps whatever the distance. From 48 to 0 the level arrives at step 48, and
    // the remaining six repeat the target.
    ASSERT_EQ(pba.size(), 1u + 54u);
    EXPECT_EQ(pba[1], "PBA f0 " + Levels(47, 0));
    EXPECT_EQ(pba[47], "PBA f0 " + Levels(1, 0));
    for (int step = 48; step <= 53; ++step) EXPECT_EQ(pba[static_cast<std::size_t>(step)], "PBA f0 " + Levels(0, 0));
    EXPECT_EQ(pba.back(), "PBA f0 " + Levels(0, 0));
    // The delay falls between steps, not after the last one: 54 calls, 53 sleeps.
    EXPECT_EQ(pause.sleeps, std::vector<std::int64_t>(53, 20));
    EXPECT_EQ(state.current_levels, (std::array<std::uint8_t, 32>{}));
}

TEST(ScriptPlayer, LevelsAndFadeDelayCarryOverBoardsAndRuns) {
    RecordingLedCalls calls;
    FakePause pause;
    PlayerState state;
    PlayScript(Parse({"PBA:1," + Levels(10, 10), "FDEL:5"}), calls, pause, state);
    // A second run fades board 2 from the levels sent to board 1, with the first run's delay.
    PlayScript(Parse({"FAD:2," + Levels(12, 8), "wait:100"}), calls, pause, state);
    const Lines pba = OnlyPba(calls.calls());
    ASSERT_EQ(pba.size(), 1u + 54u);
    // Each output moves by one per step towards its own target: 10 to 11 for the first and 10 to 9
    // for the rest. The starting 10 was sent to board 1, since the state holds one set of levels
    // and not one per board.
    EXPECT_EQ(pba[1], "PBA f1 " + Levels(11, 9));
    EXPECT_EQ(pba[2], "PBA f1 " + Levels(12, 8));
    EXPECT_EQ(pba[3], pba[2]);
    EXPECT_EQ(pause.sleeps, std::vector<std::int64_t>(53, 5)); // "wait" in lower case: no pause
}

TEST(ScriptPlayer, WaitAndSbaGoThrough) {
    RecordingLedCalls calls;
    FakePause pause;
    PlayerState state;
    std::vector<std::size_t> shown;
    PlayScript(Parse({"SBA:3,1,2,3,4,7", "WAIT:1500"}), calls, pause, state, [&](std::size_t i) { shown.push_back(i); });
    const auto recorded = calls.calls();
    // Indices 0 to 15 are the Init calls, so 16 is the script's first own call. Board 3 has id f2.
    EXPECT_EQ(recorded[16], "SBA f2 1,2,3,4 7");
    EXPECT_EQ(pause.sleeps, std::vector<std::int64_t>{1500});
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1}));
}

TEST(ScriptPlayer, StopEndsTheRunAndStillReleasesTheBoards) {
    RecordingLedCalls calls;
    FakePause pause;
    pause.stop_after = 3;
    PlayerState state;
    EXPECT_FALSE(PlayScript(Parse({"FDEL:10", "FAD:1," + Levels(48, 48), "PBA:1," + Levels(1, 1)}), calls, pause, state));
    const auto recorded = calls.calls();
    // Each fade step sends its levels and then sleeps. The third sleep refuses, so three calls
    // went out and the PBA line after the fade is never reached.
    EXPECT_EQ(OnlyPba(recorded).size(), 3u);
    EXPECT_EQ(recorded.back(), "FreeAll");
}

TEST(ScriptPlayer, StoppablePauseWakesAWaitingRun) {
    StoppablePause pause;
    RecordingLedCalls calls;
    PlayerState state;
    bool finished = true;
    // The wait lasts more than 27 hours, so the thread can only end in time if Stop cuts it short.
    std::thread worker([&] { finished = PlayScript(Parse({"WAIT:99999999"}), calls, pause, state); });
    while (calls.calls().size() < 16) std::this_thread::yield();
    pause.Stop();
    // Joining comes before reading finished, which the worker writes through a reference.
    worker.join();
    EXPECT_FALSE(finished);
    EXPECT_EQ(calls.calls().back(), "FreeAll");
    // A stop stays in force until Reset; without it the next run would end at its first sleep.
    pause.Reset();
    EXPECT_TRUE(pause.Sleep(0));
}

TEST(SimpleTest, PbaThenSbaWithoutTouchingThePlayerState) {
    RecordingLedCalls calls;
    LevelsCommand pba;
    pba.board = 2;
    pba.levels.fill(48);
    SbaCommand sba;
    sba.board = 2;
    sba.banks = {1, 0, 0, 128};
    sba.pulse = 7;
    RunTestLines(pba, sba, calls);
    const auto recorded = calls.calls();
    // Sixteen Init calls, one PBA, one SBA and FreeAll.
    ASSERT_EQ(recorded.size(), 19u);
    EXPECT_EQ(recorded[16], "PBA f1 " + Levels(48, 48));
    EXPECT_EQ(recorded[17], "SBA f1 1,0,0,128 7");
    EXPECT_EQ(recorded[18], "FreeAll");
}

TEST(BoardTest, LightsEveryOutputAtPulseTwoThenClears) {
    RecordingLedCalls calls({1});
    FakePause pause;
    std::array<int, 32> levels{};
    levels.fill(48);
    levels[4] = 20;
    EXPECT_TRUE(TestBoard(1, levels, calls, pause));
    const auto recorded = calls.calls();
    EXPECT_EQ(recorded[0], "Init f0");
    EXPECT_EQ(recorded[3], "PULSE f0 2");
    // Output lines start at index 4 and come in pairs, level before switch, so output 5 is at 4 +
    // 2 * 4 = 12. The 32 pairs fill 64 entries, and APPLY follows them.
    EXPECT_EQ(recorded[12], "PB f0 5 20");
    EXPECT_EQ(recorded[4 + 64], "APPLY");
    EXPECT_EQ(pause.sleeps, std::vector<std::int64_t>{10000});
    EXPECT_EQ(recorded.back(), "FreeAll");
    RecordingLedCalls absent(std::set<int>{});
    EXPECT_FALSE(TestBoard(3, levels, absent, pause));
    // When the board does not answer Init, nothing else is sent, not even FreeAll.
    EXPECT_EQ(absent.calls(), Lines{"Init f2"});
}

} // namespace
} // namespace nivora::studio::hardware
