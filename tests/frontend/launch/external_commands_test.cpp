// The optional commands: their keys, the waits that the front end may leave, and the handles it keeps.
#include "frontend/core/external_commands.h"

#include <gtest/gtest.h>

#include <thread>

#include "launch_test_support.h"
#include "platform/process/recording_launcher.h"

namespace {

using Args = std::vector<std::string>;
using nivora::process::RecordingLauncher;

class Screen : public IRunErrorScreen, public IUiWait {
public:
    std::vector<std::string> errors;
    int keep_waiting_for = 1 << 30;  // polls before the front end is asked to quit
    int waits_done = 0;
    void ShowRunError(const std::string& line, const std::string&) override { errors.push_back(line); }
    bool KeepWaiting() override { return keep_waiting_for-- > 0; }
    void WaitDone() override { ++waits_done; }
};

class ExternalCommandsTest : public launch_test::LaunchState {
protected:
    RecordingLauncher launcher;
    Screen screen;
    CExternalCommands commands{launcher, screen, screen};
};

TEST_F(ExternalCommandsTest, CustomKeysRunTheirOwnCommandWithTheirOwnHideAndWaitKeys) {
    g_Config.m_strCustom2Command = "two.exe [ROMNAME]";
    g_Config.m_bHideCustom2Command = "YES";
    g_Config.m_bWaitForEndCustom2Command = "NO";
    g_Config.m_strCustom1Command = "one.exe";
    commands.Run(OptionalCommand::Custom2, "pacman");
    ASSERT_EQ(launcher.requests().size(), 1U);
    EXPECT_EQ(launcher.requests()[0].args, (Args{"two.exe", "pacman"}));
    EXPECT_TRUE(launcher.requests()[0].hidden);
    EXPECT_EQ(screen.waits_done, 0) << "not waited for";
    EXPECT_FALSE(launcher.children()[0]->held()) << "and its handle is not kept";
    EXPECT_EQ(g_RunLog.GetAt(0), "CUSTOM2RUN:two.exe pacman");
}

TEST_F(ExternalCommandsTest, AWaitedCommandIsWaitedForUntilItEnds) {
    g_Config.m_strPostRunCommand = "post.exe";
    g_Config.m_bWaitForEndPostCommand = "YES";
    std::thread finisher([&] {
        while (launcher.children().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        launcher.children()[0]->Finish(0);
    });
    commands.Run(OptionalCommand::PostRun, "pacman");
    EXPECT_TRUE(launcher.children()[0]->finished()) << "Run returned only after the end";
    finisher.join();
    EXPECT_EQ(screen.waits_done, 1);
}

TEST_F(ExternalCommandsTest, AskingToQuitEndsAWaitAndTheCommandRunsOn) {
    g_Config.m_strPostRunCommand = "post.exe";
    g_Config.m_bWaitForEndPostCommand = "YES";
    screen.keep_waiting_for = 3;
    commands.Run(OptionalCommand::PostRun, "pacman");
    EXPECT_FALSE(launcher.children()[0]->finished());
    EXPECT_FALSE(launcher.children()[0]->terminated()) << "leaving the wait does not end the command";
    EXPECT_EQ(screen.waits_done, 1);
}

TEST_F(ExternalCommandsTest, OnlyAPreRunCommandToBeEndedIsKept) {
    g_Config.m_strPreRunCommand = "pre.exe";
    g_Config.m_bUsePreRunCommand = "YES";
    commands.Run(OptionalCommand::PreRun, "pacman");
    EXPECT_FALSE(launcher.children()[0]->held());
    commands.EndPreRun();
    EXPECT_FALSE(launcher.children()[0]->terminated()) << "KILLPRERUNCOMMAND \"NO\": nothing is ended";
    g_Config.m_bKillPreRunCommand = "YES";
    commands.Run(OptionalCommand::PreRun, "pacman");
    EXPECT_TRUE(launcher.children()[1]->held());
    commands.EndPreRun();
    EXPECT_TRUE(launcher.children()[1]->terminated());
    EXPECT_FALSE(launcher.children()[1]->held());
}

TEST_F(ExternalCommandsTest, ACommandThatCannotStartShowsTheErrorAndClearsTheGameFlag) {
    struct Case {
        const char* command;
        int fail;
    } cases[] = {{"missing.exe", ENOENT}, {"", 0}, {"tool.exe \"[ROMNAME]\"", 0}};
    for (const auto& c : cases) {
        screen.errors.clear();
        g_bGameRunning = true;
        g_Config.m_strPreRunCommand = c.command;
        if (c.fail) launcher.FailNext(c.fail);
        commands.Run(OptionalCommand::PreRun, c.fail ? "pacman" : "-rf");
        EXPECT_EQ(screen.errors.size(), 1U) << c.command;
        EXPECT_FALSE(g_bGameRunning) << c.command;
    }
}

TEST_F(ExternalCommandsTest, TheConfigurationLoadCommandGetsTheConfigurationName) {
    g_Config.m_strLoadConfigCommand = "lights.exe \"[CONFIG]\" [ROMNAME]";
    commands.Run(OptionalCommand::LoadConfig, "Projects\\Demo\\Arcade.cfg");
    ASSERT_EQ(launcher.requests().size(), 1U);
    EXPECT_EQ(launcher.requests()[0].args, (Args{"lights.exe", "Projects\\Demo\\Arcade.cfg", "[ROMNAME]"}));
    EXPECT_TRUE(launcher.requests()[0].hidden) << "HIDELOADCONFIGCOMMAND defaults to \"YES\"";
}

}  // namespace
