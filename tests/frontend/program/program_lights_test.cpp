// The program's lights over the boards the environment names (here the simulated set): they follow
// the configuration record, forward the script methods, and after the shutdown every output is
// off and nothing more reaches the boards.
#include "frontend/program/program_lights.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/core/front_end_config.h"
#include "platform/ledwiz/protocol.h"
#include "tests/support/ledwiz_log.h"
#include "tests/support/temp_dir.h"

namespace {

class ProgramLightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("NIVORA_LEDWIZ_SIM", (dir / "boards.log").c_str(), 1);
        ::setenv("NIVORA_LEDWIZ_PACE_MS", "0", 1);
        saved_ = g_Config;
        g_Config.m_bLedWizEnabled = "YES";
        g_Config.m_nLedWizModeSelect = 1;
        g_Config.m_bLedWizEvent5 = "NO";
    }
    void TearDown() override {
        g_Config = saved_;
        ::unsetenv("NIVORA_LEDWIZ_SIM");
        ::unsetenv("NIVORA_LEDWIZ_PACE_MS");
    }
    std::vector<std::string> Log() const {
        return nivora::testing::LedWizLogTexts(nivora::testing::ReadLedWizLog(dir / "boards.log"));
    }
    // What board 1 showed after each report. (The boards' writer may merge changes that come
    // quickly one after the other, so only states, not every step, are certain.)
    std::vector<nivora::ledwiz::BoardState> Shown() const {
        std::vector<nivora::ledwiz::BoardState> states;
        nivora::ledwiz::BoardState state;
        int position = 0;
        for (const auto& line : nivora::testing::ReadLedWizLog(dir / "boards.log")) {
            nivora::ledwiz::ApplyReport(line.bytes, state, position);
            states.push_back(state);
        }
        return states;
    }

    nivora::testing::TempDir dir;

private:
    CFrontEndConfig saved_{g_Config};
};

TEST_F(ProgramLightsTest, ModesScriptMethodsAndTheShutdown) {
    CProgramLights lights;
    lights.Start();  // opens board 1 and applies the front-end mode: all on
    EXPECT_TRUE(lights.DeviceFound(0xF0));
    EXPECT_FALSE(lights.DeviceFound(0xF1));
    EXPECT_FALSE(lights.DeviceFound(7)) << "no GP-Wiz49 encoder in the simulated set";
    lights.ShutDown();
    const auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().banks, nivora::ledwiz::Banks{}) << "off at the shutdown";
    EXPECT_EQ(shown.back().levels[31], 48) << "after all on";
    const std::size_t count = shown.size();

    lights.Start();
    lights.AllOff();
    lights.ApplyFrontEndMode();
    lights.LEDWIZ_SetState(1, 1, true);
    lights.LEDWIZ_Send();
    EXPECT_FALSE(lights.LEDWIZ_Init(1));
    lights.PlayEvent(LightEvent::BackFromGame);
    EXPECT_EQ(Log().size(), count) << "nothing after the shutdown";
}

TEST_F(ProgramLightsTest, ScriptMethodsReachTheBoards) {
    {
        CProgramLights lights;
        EXPECT_TRUE(lights.LEDWIZ_Init(1));
        EXPECT_FALSE(lights.LEDWIZ_Init(2));
        lights.LEDWIZ_ClearStates();
        lights.LEDWIZ_ClearProfiles();
        lights.LEDWIZ_SetState(1, 9, true);
        lights.LEDWIZ_SetIntensity(1, 9, 48);
        lights.LEDWIZ_Send();
    }  // the destructor shuts down
    const auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().levels[8], 48) << "output 9 at full";
    EXPECT_EQ(shown.back().banks, nivora::ledwiz::Banks{}) << "and off at the end";
}

}  // namespace
