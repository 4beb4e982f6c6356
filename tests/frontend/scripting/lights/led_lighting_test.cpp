#include "frontend/scripting/lights/led_lighting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <system_error>

#include "frontend/core/front_end_config.h"
#include "tests/frontend/scripting/lights/light_rig.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kAllOn[] = {"1: 40 ff ff ff ff 02 00 00", "1: 30 30 30 30 30 30 30 30",
                                  "1: 30 30 30 30 30 30 30 30", "1: 30 30 30 30 30 30 30 30",
                                  "1: 30 30 30 30 30 30 30 30"};

std::vector<std::string> AllOn() { return {std::begin(kAllOn), std::end(kAllOn)}; }

struct LightingTest : ::testing::Test {
    LightingTest() {
        config.m_bLedWizEnabled = "YES";
        config.m_strLedWizDir = rig.dir.path().string() + "/lights";
        config.m_nLedWizModeSelect = 2;
        config.m_nLedWizModeGame = 2;
        config.m_nLedWizModeScreenSaver = 2;
        config.m_nLedWizScreenSaverDelayLow = 100;
        config.m_nLedWizScreenSaverDelayHigh = 1000;
        rig.dir.MakeFolder("lights");
    }
    std::string Script(const std::string& name, const std::string& text) {
        return rig.dir.Write(name, text).string();
    }

    LightRig rig;
    CFrontEndConfig config{"Nivora.cfg"};
    CLedLighting lighting{*rig.boards, config, LightFlags{&rig.saver_active, &rig.game_running}, rig.clock};
    CRealLightClock real_clock;
};

TEST_F(LightingTest, BoardModes) {
    struct Case {
        int mode;
        const char* levels;  // the PBA bytes sent after the mode, or "" for none
        const char* banks;   // the SBA bytes, or "" for none
    };
    const Case cases[] = {
        {1, "30 30 30 30 30 30 30 30", "40 ff ff ff ff 02 00 00"},
        {3, "81 81 81 81 81 81 81 81", ""},  // the banks are on already
        {4, "82 82 82 82 82 82 82 82", ""},
        {5, "83 83 83 83 83 83 83 83", ""},
        {6, "84 84 84 84 84 84 84 84", ""},
        {2, "", "40 00 00 00 00 02 00 00"},
        {7, "", ""},
        {8, "", ""},
        {9, "", ""},
        {0, "", ""},
        {10, "", ""},
    };
    for (const Case& c : cases) {
        for (int which = 0; which < 2; ++which) {
            config.m_nLedWizModeSelect = c.mode;
            config.m_nLedWizModeGame = c.mode;
            if (which == 0) {
                lighting.ApplyFrontEndLedMode();
            } else {
                lighting.ApplyGameLedMode();
            }
            const auto lines = rig.NewLines();
            std::vector<std::string> expected;
            if (which == 0 && *c.banks) expected.push_back(std::string("1: ") + c.banks);
            if (which == 0 && *c.levels) {
                for (int i = 0; i < 4; ++i) expected.push_back(std::string("1: ") + c.levels);
            }
            // The same mode again sends nothing: the board shows it already.
            EXPECT_EQ(lines, expected) << "mode " << c.mode << (which ? " in game" : " front end");
        }
    }
}

TEST_F(LightingTest, OnlyAnExactYesEnablesTheLights) {
    config.m_bLedWizEnabled = "yes";
    config.m_nLedWizModeSelect = 1;
    config.m_nLedWizModeScreenSaver = 1;
    rig.dir.Write("lights/_Default.led", "SB:1,1\n");
    lighting.ApplyFrontEndLedMode();
    lighting.ApplyGameLedMode();
    lighting.ApplyScreenSaverLedMode();
    lighting.ApplyGameLedProfile("pacman");
    lighting.PlayLedScript(Script("a.seq", "SBA:1,1,1,1,1,1"));
    lighting.StartLights();
    EXPECT_FALSE(lighting.LightThreadBusy());
    EXPECT_THAT(rig.NewLines(), IsEmpty());
    // The script methods act whatever the setting says.
    lighting.LEDWIZ_SetState(1, 3, true);
    lighting.LEDWIZ_SetIntensity(1, 3, 20);
    lighting.LEDWIZ_Send();
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 04 00 00 00 02 00 00", "1: 00 00 14 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00", "1: 00 00 00 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00"));
}

TEST_F(LightingTest, TheGameProfileElseTheDefaultElseDark) {
    rig.dir.Write("lights/pacman.led", "// pacman\r\nP1 Start/SB:1,1\r\nP1 Start/PB:1,1;48\r\nSB:1,9\r\nPB:1,9;20\r\n"
                                       "PULSE:1,4\r\nPB:2,1;48\r\nSB:0,1\r\nSB:1,33\r\n");
    rig.dir.Write("lights/_Default.led", "SB:1,32\nPB:1,32;10\n");
    lighting.ApplyGameLedProfile("pacman");
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 01 01 00 00 04 00 00", "1: 30 00 00 00 00 00 00 00",
                                            "1: 14 00 00 00 00 00 00 00", "1: 00 00 00 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00"));
    lighting.ApplyGameLedProfile("galaga");
    // (The all-off before the profile may merge with it on the way to the board.)
    rig.NewLines();
    nivora::ledwiz::BoardState galaga;
    galaga.banks = {0, 0, 0, 0x80};
    galaga.speed = 4;  // the clears do not clear the pulse speed
    galaga.levels[31] = 10;
    EXPECT_EQ(rig.sim->State(1), galaga);
    rig.dir.Write("lights/_Default.led", "");
    std::filesystem::remove(rig.dir / "lights/_Default.led");
    lighting.ApplyGameLedProfile("galaga");
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 00 00 00 00 04 00 00")) << "neither file: the boards stay off";
}

TEST_F(LightingTest, TheDefaultIsFoundWithoutATrailingBackslash) {
    config.m_strLedWizDir = rig.dir.path().string() + "\\lights\\";
    rig.dir.Write("lights/_Default.led", "SB:1,2\n");
    lighting.ApplyGameLedProfile("mspacman");
    const auto lines = rig.NewLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(rig.sim->State(1)->banks[0], 2);
}

TEST_F(LightingTest, AScriptPlaysOnTheLightThreadThenTheModeComesBack) {
    config.m_nLedWizModeSelect = 1;
    config.m_nLedWizModeGame = 3;
    const std::string script = Script("show.seq", "SBA:1,255,0,255,0,2\nWAIT:100\n");
    lighting.PlayLedScript(script);
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    std::vector<std::string> expected = {"1: 40 ff 00 ff 00 02 00 00", "1: 40 ff ff ff ff 02 00 00",
                                         "1: 30 30 30 30 30 30 30 30", "1: 30 30 30 30 30 30 30 30",
                                         "1: 30 30 30 30 30 30 30 30", "1: 30 30 30 30 30 30 30 30"};
    EXPECT_EQ(rig.NewLines(), expected) << "the script, then the front-end mode (all on)";
    rig.game_running = true;
    lighting.PlayLedScript(script);
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    const auto lines = rig.NewLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[5], "1: 81 81 81 81 81 81 81 81") << "a game runs: its mode (blink 1)";
}

TEST_F(LightingTest, OneLightSequenceAtATime) {
    CLightStop gate;
    // The first script's wait holds until the test lets it go.
    const std::string slow = Script("slow.seq", "SBA:1,1,0,0,0,1\nWAIT:100\n");
    std::atomic<bool> held{false};
    rig.clock.on_sleep = [&](std::uint32_t) {
        held = true;
        gate.WaitFor(60000);
    };
    lighting.PlayLedScript(slow);
    while (!held) std::this_thread::yield();
    EXPECT_TRUE(lighting.LightThreadBusy());
    lighting.PlayLedScript(Script("other.seq", "SBA:1,2,0,0,0,1\nWAIT:1\n"));
    config.m_nLedWizModeScreenSaver = 8;
    lighting.ApplyScreenSaverLedMode();  // the random show cannot start either
    rig.dir.Write("lights/_Default.led", "SB:1,5\n");
    lighting.ApplyGameLedProfile("pacman");  // no profile while a sequence runs
    gate.Request();
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    rig.clock.on_sleep = nullptr;
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 01 00 00 00 01 00 00", "1: 40 00 00 00 00 01 00 00"))
        << "the first script, then its mode (all off); nothing of the others, even later";
}

TEST_F(LightingTest, AThreadThatCannotStartLeavesNoBusyFlag) {
    CLedLighting failing(*rig.boards, config, LightFlags{&rig.saver_active, &rig.game_running}, rig.clock,
                         MakeLightRandom(), [](std::function<void()>) -> std::thread {
                             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                         });
    failing.PlayLedScript(Script("a.seq", "SBA:1,1,1,1,1,1\n"));
    EXPECT_FALSE(failing.LightThreadBusy());
    EXPECT_TRUE(failing.WaitForLightThread(0)) << "the exit wait does not hang";
    config.m_nLedWizModeScreenSaver = 8;
    failing.ApplyScreenSaverLedMode();
    EXPECT_FALSE(failing.LightThreadBusy());
}

TEST_F(LightingTest, TheSaverRepeatsItsScriptUntilItEnds) {
    config.m_nLedWizModeScreenSaver = 9;
    config.m_nLedWizModeSelect = 1;
    config.m_strLedWizScreenSaverScript = Script("saver.seq", "PBA:1,1\nWAIT:50\nPBA:1,2\nWAIT:50\n");
    rig.saver_active = true;
    rig.clock.on_sleep = [&](std::uint32_t now) {
        if (now >= 300) rig.saver_active = false;
    };
    lighting.ApplyScreenSaverLedMode();
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    EXPECT_EQ(rig.clock.Now(), 300u) << "three passes";
    EXPECT_EQ(rig.Log().size(), 3u * 2u * 4u + 5u) << "then the front-end mode (all on)";
}

TEST_F(LightingTest, TheRandomShowStaysInItsRanges) {
    config.m_nLedWizModeScreenSaver = 8;
    config.m_nLedWizScreenSaverDelayLow = 20;
    config.m_nLedWizScreenSaverDelayHigh = 30;
    rig.saver_active = true;
    rig.clock.on_sleep = [&](std::uint32_t now) {
        if (now >= 1000) rig.saver_active = false;
    };
    lighting.ApplyScreenSaverLedMode();
    ASSERT_TRUE(lighting.WaitForLightThread(10000));
    const auto sleeps = rig.clock.Sleeps();
    ASSERT_GE(sleeps.size(), 32u) << "at least two passes over the 16 boards";
    EXPECT_EQ(sleeps.size() % 16, 0u) << "a pass ends only after the 16th board";
    for (std::uint32_t ms : sleeps) {
        EXPECT_GE(ms, 20u);
        EXPECT_LT(ms, 30u);
    }
    const auto log = rig.Log();
    ASSERT_FALSE(log.empty());
    for (const auto& line : log) {
        EXPECT_EQ(line.board, 1) << "only board 1 is attached";
        if (line.IsSba()) {
            for (int bank = 1; bank <= 4; ++bank) EXPECT_LE(line.bytes[static_cast<std::size_t>(bank)], 254);
            EXPECT_GE(line.bytes[5], 1);
            EXPECT_LE(line.bytes[5], 6);
        } else {
            for (std::uint8_t level : line.bytes) EXPECT_LE(level, 47);
        }
    }
    EXPECT_EQ(rig.sim->State(1), rig.boards->Wanted(1)) << "the show ends with everything sent";
}

TEST_F(LightingTest, ARandomShowWithAnEmptyRangeSleepsTheLowDelay) {
    config.m_nLedWizModeScreenSaver = 8;
    config.m_nLedWizScreenSaverDelayLow = 40;
    config.m_nLedWizScreenSaverDelayHigh = 40;
    lighting.ApplyScreenSaverLedMode();  // the saver flag is clear: one pass
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    EXPECT_EQ(rig.clock.Sleeps(), std::vector<std::uint32_t>(16, 40u));
    config.m_nLedWizScreenSaverDelayHigh = 10;
    lighting.ApplyScreenSaverLedMode();
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    EXPECT_EQ(rig.clock.Sleeps().size(), 32u);
    EXPECT_EQ(rig.clock.Sleeps().back(), 40u);
}

TEST_F(LightingTest, EventsPlayTheirScripts) {
    config.m_bLedWizEvent3 = "YES";
    config.m_strLedWizEvent3Script = Script("back.seq", "SBA:1,3,0,0,0,1\nWAIT:1\n");
    config.m_bLedWizEvent2 = "NO";
    config.m_strLedWizEvent2Script = Script("load.seq", "SBA:1,2,0,0,0,1\nWAIT:1\n");
    lighting.PlayLightEvent(2);
    EXPECT_FALSE(lighting.LightThreadBusy());
    lighting.PlayLightEvent(3);
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    EXPECT_EQ(rig.NewLines().front(), "1: 40 03 00 00 00 01 00 00");
    config.m_bLedWizEvent1 = "YES";
    config.m_strLedWizEvent1Script = Script("coin.seq", "SBA:1,7,0,0,0,1\nWAIT:1\n");
    lighting.PlayCoinLightEvent();  // the copy of the settings is older than these two lines
    EXPECT_FALSE(lighting.LightThreadBusy());
    lighting.ApplyFrontEndLedMode();  // any call on the UI thread takes a new copy
    rig.NewLines();
    lighting.PlayCoinLightEvent();
    ASSERT_TRUE(lighting.WaitForLightThread(5000));
    EXPECT_EQ(rig.NewLines().front(), "1: 40 07 00 00 00 01 00 00");
}

TEST_F(LightingTest, StartingTheLightsPlaysTheActivationScriptOrTheMode) {
    LightRig fresh({1});
    CLedLighting lights(*fresh.boards, config, LightFlags{&fresh.saver_active, &fresh.game_running}, fresh.clock);
    config.m_nLedWizModeSelect = 1;
    lights.StartLights();
    EXPECT_EQ(fresh.NewLines(), AllOn());
    config.m_bLedWizEvent5 = "YES";
    config.m_strLedWizEvent5Script = Script("start.seq", "SBA:1,9,0,0,0,1\nWAIT:1\n");
    lights.StartLights();
    ASSERT_TRUE(lights.WaitForLightThread(5000));
    EXPECT_EQ(fresh.NewLines().front(), "1: 40 09 00 00 00 01 00 00");
}

TEST_F(LightingTest, TheExitStopsTheLightThreadBeforeTheLightsGoOff) {
    config.m_nLedWizModeSelect = 1;
    CLedLighting lights(*rig.boards, config, LightFlags{&rig.saver_active, &rig.game_running}, real_clock);
    lights.PlayLedScript(Script("long.seq", "SBA:1,1,0,0,0,1\nWAIT:600000\nSBA:1,2,0,0,0,1\n"));
    EXPECT_TRUE(lights.LightThreadBusy());
    const auto start = std::chrono::steady_clock::now();
    lights.ShutDownLights(50);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_FALSE(lights.LightThreadBusy());
    const auto lines = rig.NewLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "1: 40 00 00 00 00 01 00 00") << "the last report is the lights going off";
    for (const auto& line : lines) EXPECT_NE(line, "1: 40 02 00 00 00 01 00 00");
    EXPECT_FALSE(lights.LightThreadBusy());
}

TEST_F(LightingTest, ScriptMethods) {
    EXPECT_TRUE(lighting.LEDWIZ_Init(1));
    EXPECT_FALSE(lighting.LEDWIZ_Init(2)) << "not attached";
    EXPECT_FALSE(lighting.LEDWIZ_Init(0));
    lighting.LEDWIZ_SetState(1, 1, true);
    lighting.LEDWIZ_SetState(1, 2, true);
    lighting.LEDWIZ_SetIntensity(1, 1, 49);
    lighting.LEDWIZ_SetIntensity(1, 40, 48);  // refused by the library
    lighting.LEDWIZ_SetState(17, 1, true);    // identifier 0x00: refused
    EXPECT_THAT(rig.NewLines(), IsEmpty()) << "staged only";
    lighting.LEDWIZ_Send();
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 03 00 00 00 02 00 00", "1: 81 00 00 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00", "1: 00 00 00 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00"))
        << "the board was opened again, so everything goes";
    lighting.LEDWIZ_SetState(1, 2, false);
    lighting.LEDWIZ_Send();
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 01 00 00 00 02 00 00"));
    lighting.LEDWIZ_ClearStates();
    lighting.LEDWIZ_ClearProfiles();
    lighting.LEDWIZ_Send();
    EXPECT_THAT(rig.NewLines(), ElementsAre("1: 40 00 00 00 00 02 00 00", "1: 00 00 00 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00", "1: 00 00 00 00 00 00 00 00",
                                            "1: 00 00 00 00 00 00 00 00"));
}

}  // namespace
