// The GP-Wiz49 modes: the "control.gpwiz" lookup and the four tool runs per switch.
#include "frontend/core/gpwiz_modes.h"

#include <gtest/gtest.h>

#include "frontend/core/external_commands.h"
#include "launch_test_support.h"
#include "platform/process/recording_launcher.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(GpWizModeFile, Lookups) {
    struct Case {
        const char* text;
        const char* game;
        std::optional<int> mode;
    } cases[] = {
        {"Pacman=2\r\npacman=5\r\n", "pacman", 2},  // the name part is lower-cased; the first line wins
        {"pacman=258", "pacman", 2},                // low 8 bits
        {"galaga=4", "pacman", std::nullopt},       // no match
        {"//pacman=4\r\npacman=1", "pacman", 1},    // comments are skipped
        {"pacman", "pacman", 0},                    // a line without "=" gives mode 0
        {"pacman =4", "pacman", std::nullopt},      // no trimming
        {"pacman=-1", "pacman", 255},
    };
    for (const auto& c : cases) EXPECT_EQ(FindGpWizMode(c.text, c.game), c.mode) << c.text;
}

class NoScreen : public IRunErrorScreen, public IUiWait {
public:
    int errors = 0;
    void ShowRunError(const std::string&, const std::string&) override { ++errors; }
    bool KeepWaiting() override { return true; }
    void WaitDone() override {}
};

std::vector<std::string> ToolLines(nivora::process::RecordingLauncher& launcher) {
    std::vector<std::string> lines;
    for (const auto& r : launcher.requests()) {
        std::string line;
        for (const auto& a : r.args) line += (line.empty() ? "" : " ") + a;
        lines.push_back(line);
    }
    return lines;
}

class GpWizTest : public launch_test::LaunchState {};

TEST_F(GpWizTest, AListedGameSetsItsModeOnAllFourBoardsInOrder) {
    nivora::testing::TempDir dir;
    dir.Write("control.gpwiz", "// modes\r\nPacman=2\r\n");
    nivora::process::RecordingLauncher launcher;
    NoScreen screen;
    // Each tool run ends by itself at once.
    struct AutoFinish : nivora::process::Launcher {
        nivora::process::RecordingLauncher& inner;
        explicit AutoFinish(nivora::process::RecordingLauncher& l) : inner(l) {}
        nivora::process::Launch Start(const nivora::process::StartRequest& r) override {
            auto launch = inner.Start(r);
            inner.children().back()->Finish(0);
            return launch;
        }
    } finishing(launcher);
    CExternalCommands commands(finishing, screen, screen);
    g_Config.m_bGpWizEnabled = "YES";
    g_Config.m_nGpWizFrontEndMode = 1;
    ApplyGameGpWizMode(commands, "pacman", (dir / "control.gpwiz").string());
    EXPECT_EQ(ToolLines(launcher), (std::vector<std::string>{"GP49Mode.exe 7 2", "GP49Mode.exe 8 2", "GP49Mode.exe 9 2",
                                                              "GP49Mode.exe 10 2"}));
    EXPECT_EQ(g_aGpWizStatus[7], "Success");
    ASSERT_GE(g_DeviceLogLines.GetCount(), 4);
    EXPECT_EQ(g_DeviceLogLines.GetAt(0).rfind("FileName:", 0), 0U);
    EXPECT_EQ(g_DeviceLogLines.GetAt(1).rfind("Current Dir:", 0), 0U);
    EXPECT_EQ(g_DeviceLogLines.GetAt(2), "Looking for :pacman");
    EXPECT_EQ(g_DeviceLogLines.GetAt(3), "pacman FOUND! Value : 2");

    ApplyGameGpWizMode(commands, "galaga", (dir / "control.gpwiz").string());
    EXPECT_EQ(ToolLines(launcher).back(), "GP49Mode.exe 10 3") << "an unlisted game gets mode 3, not the front-end mode";
    ApplyGameGpWizMode(commands, "galaga", (dir / "missing.gpwiz").string());
    EXPECT_EQ(ToolLines(launcher).back(), "GP49Mode.exe 10 1") << "no file keeps the front-end mode";
    EXPECT_EQ(g_DeviceLogLines.GetAt(2), "FILE NOT FOUND!!! Stay in FE mode!");
}

TEST_F(GpWizTest, DisabledRunsNothingAndWritesNoTrace) {
    nivora::process::RecordingLauncher launcher;
    NoScreen screen;
    CExternalCommands commands(launcher, screen, screen);
    g_Config.m_bGpWizEnabled = "NO";
    ApplyGameGpWizMode(commands, "pacman");
    EXPECT_TRUE(launcher.requests().empty());
    EXPECT_TRUE(g_DeviceLogLines.IsEmpty());
}

TEST_F(GpWizTest, AToolThatNeverEndsIsEndedAndTheNextBoardFollows) {
    nivora::process::RecordingLauncher launcher;
    struct GivesUp : NoScreen {
        int polls = 0;
        bool KeepWaiting() override { return ++polls < 3; }  // the front end is asked to quit
    } screen;
    CExternalCommands commands(launcher, screen, screen);
    commands.SetGpWizBoards(3);
    ASSERT_EQ(launcher.children().size(), 4U);
    for (const auto& child : launcher.children()) EXPECT_TRUE(child->terminated()) << "no tool is left running";
}

TEST_F(GpWizTest, AToolThatCannotStartMarksItsBoard) {
    nivora::process::RecordingLauncher launcher;
    NoScreen screen;
    CExternalCommands commands(launcher, screen, screen);
    launcher.FailNext(ENOENT);
    g_bGameRunning = true;
    commands.RunGpWizModeTool(7, 3);
    EXPECT_EQ(g_aGpWizStatus[7], "Error");
    EXPECT_FALSE(g_aGpWizError[7].empty());
    EXPECT_EQ(screen.errors, 1);
    EXPECT_FALSE(g_bGameRunning);
}

}  // namespace
