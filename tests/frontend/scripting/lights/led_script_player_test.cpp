#include "frontend/scripting/lights/led_script_player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frontend/scripting/lights/led_script.h"
#include "tests/frontend/scripting/lights/light_rig.h"

namespace {

using ::testing::ElementsAre;

std::string Repeat(const std::string& value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i == 0 ? "" : ",") + value;
    return text;
}

// Plays SCRIPT once (or while REPEAT answers true) on the rig's boards with its fake clock.
bool Play(LightRig& rig, const std::string& script, std::function<bool()> repeat = [] { return false; }) {
    CLightStop stop;
    CLedScriptPlayer player(*rig.boards, rig.clock, stop);
    const bool done = player.Play(ParseLedScript(script), repeat);
    rig.boards->Flush();
    return done;
}

TEST(LedScriptPlayer, WaitSbaAndPbaOnTheClock) {
    LightRig rig;
    ASSERT_TRUE(Play(rig, "SBA:1,255,0,255,0,2\nWAIT:100\nPBA:1," + Repeat("48", 31) + ",7\nWAIT:50\nwait:100\n"));
    const auto log = rig.Log();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[0].ms, 0u);
    EXPECT_EQ(log[0].Hex(), "40 ff 00 ff 00 02 00 00") << "banks 1 and 3 of board 1, speed 2";
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(log[i].ms, 100u);
    EXPECT_EQ(log[4].Hex(), "30 30 30 30 30 30 30 07");
    EXPECT_EQ(rig.clock.Now(), 150u) << "the lower-case wait is not a command";
}

TEST(LedScriptPlayer, AFadeToFullArrivesAfter48RoundsAndWaitsOutTheRest) {
    LightRig rig;
    ASSERT_TRUE(Play(rig, "FDEL:10\nFAD:1,48," + Repeat("0", 31)));
    const auto log = rig.Log();
    ASSERT_EQ(log.size(), 48u * 4u) << "rounds 49 to 53 and the final targets change nothing on the board";
    for (std::size_t round = 0; round < 48; ++round) {
        EXPECT_EQ(log[round * 4].bytes[0], round + 1) << round;
        EXPECT_EQ(log[round * 4].ms, round * 10) << round;
    }
    EXPECT_EQ(rig.clock.Now(), 530u) << "53 rounds of the fade delay";
}

TEST(LedScriptPlayer, AFadePastFullGoesThroughTheEffectsAndEndsAtFull) {
    LightRig rig;
    ASSERT_TRUE(Play(rig, "FAD:1,100"));
    std::vector<int> first_output;
    const auto log = rig.Log();
    for (std::size_t i = 0; i < log.size(); i += 4) first_output.push_back(log[i].bytes[0]);
    // 1..48 as they are, 49..52 are the board's effects, 53 and the final jump to 100 both read full.
    std::vector<int> expected;
    for (int level = 1; level <= 48; ++level) expected.push_back(level);
    for (int effect = 129; effect <= 132; ++effect) expected.push_back(effect);
    expected.push_back(48);
    EXPECT_EQ(first_output, expected);
    for (const auto& line : log) {
        for (std::uint8_t byte : line.bytes) EXPECT_NE(byte, 100) << "100 never reaches the wire";
    }
    const auto sleeps = rig.clock.Sleeps();
    EXPECT_EQ(sleeps.size(), 53u);
}

TEST(LedScriptPlayer, FadesStartFromTheLastLevelsSent) {
    LightRig rig;
    ASSERT_TRUE(Play(rig, "PBA:1,10,10\nWAIT:0\nFAD:1,8,12"));
    const auto log = rig.Log();
    ASSERT_GE(log.size(), 12u);
    EXPECT_EQ(log[4].bytes[0], 9);
    EXPECT_EQ(log[4].bytes[1], 11);
    EXPECT_EQ(log[8].bytes[0], 8);
    EXPECT_EQ(log[8].bytes[1], 12);
    EXPECT_EQ(log.size(), 12u) << "arrived after two rounds";
}

TEST(LedScriptPlayer, RepeatsWhileAskedKeepingTheFadeDelay) {
    LightRig rig;
    int passes = 0;
    ASSERT_TRUE(Play(rig, "FDEL:5\nPBA:1,1\nWAIT:20\nPBA:1,2\nWAIT:20", [&] { return ++passes < 3; }));
    const auto log = rig.Log();
    EXPECT_EQ(log.size(), 3u * 2u * 4u);
    EXPECT_EQ(rig.clock.Now(), 120u);
}

TEST(LedScriptPlayer, APassWithoutWaitsSleepsATurnBeforeTheNext) {
    LightRig rig;
    int passes = 0;
    ASSERT_TRUE(Play(rig, "", [&] { return ++passes < 5; }));
    EXPECT_THAT(rig.clock.Sleeps(), ElementsAre(kLedIdlePassMs, kLedIdlePassMs, kLedIdlePassMs, kLedIdlePassMs));
    passes = 0;
    LightRig other;
    ASSERT_TRUE(Play(other, "SBA:1,1,0,0,0,1\n//WAIT:5", [&] { return ++passes < 3; }));
    EXPECT_EQ(other.clock.Sleeps().size(), 2u);
}

TEST(LedScriptPlayer, AStopEndsTheScriptWithoutAnotherReport) {
    LightRig rig;
    CLightStop stop;
    rig.clock.on_sleep = [&](std::uint32_t now) {
        if (now >= 30) stop.Request();
    };
    CLedScriptPlayer player(*rig.boards, rig.clock, stop);
    EXPECT_FALSE(player.Play(ParseLedScript("FDEL:10\nFAD:1,48\nSBA:1,255,255,255,255,1"), [] { return true; }));
    rig.boards->Flush();
    const auto log = rig.Log();
    EXPECT_EQ(log.size(), 3u * 4u) << "three rounds, then nothing";
}

TEST(LedScriptPlayer, BoardsOutsideOneToSixteenAreRefusedByTheLibrary) {
    LightRig rig({1, 16});
    ASSERT_TRUE(Play(rig, "SBA:0,255,255,255,255,1\nSBA:17,255,255,255,255,1\nSBA:16,1,0,0,0,1\nPBA:99,48"));
    const auto log = rig.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].board, 16);
}

}  // namespace
