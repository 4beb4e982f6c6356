// Tests of platform/process/launcher.cpp and recording_launcher.cpp: the seam and its fake.
#include "platform/process/launcher.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/process/recording_launcher.h"
#include "tests/platform/process/stand_in.h"
#include "tests/support/temp_dir.h"

namespace nivora::process {
namespace {

using namespace std::chrono_literals;

// Runs both launchers through the same request and result types. SpawnLauncher starts a real
// script made by WriteStandIn, and the script's record folder shows what arrived.
// RecordingLauncher is driven from two ends: the code under test holds launch.child, while the
// test holds the matching entry of children(). Finish on the test's end releases a Wait on the
// other, and Terminate on the child is visible in the control. Failures and output are scripted
// before the Start they are meant for.
TEST(SpawnLauncherTest, StartsARealChild) {
    nivora::testing::TempDir tmp;
    const auto record = tmp.MakeFolder("record");
    testing::WriteStandIn(tmp / "standin", record, {.exit_code = 5});
    SpawnLauncher launcher;
    Launcher& seam = launcher;
    // The request says standin.exe but the file is called standin, so the start also depends on
    // the program search dropping the ending.
    Launch launch = seam.Start({.args = {"standin.exe", "pacman"}, .program_folder = tmp.path()});
    // Has to be an ASSERT with the child used next: a failed launch has none.
    ASSERT_TRUE(launch.ok()) << launch.error_text;
    EXPECT_EQ(launch.program, tmp / "standin");
    // The 20 seconds are only an upper limit for a slow machine. The script exits at once and the
    // wait ends with it.
    const auto status = launch.child->Wait(20s);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 5);
    // The program word is not in the record, because the script writes "$@", which starts after
    // its own name.
    EXPECT_EQ(testing::RecordedArgs(record), (std::vector<std::string>{"pacman"}));
}

TEST(SpawnLauncherTest, FailureHasNoChild) {
    SpawnLauncher launcher;
    Launch launch = launcher.Start({.args = {"no-such-program-anywhere.exe"}});
    EXPECT_FALSE(launch.ok());
    EXPECT_EQ(launch.error, ENOENT);
    EXPECT_EQ(launch.error_text, "No such file or directory");
}

TEST(RecordingLauncherTest, RecordsRequestsInOrder) {
    RecordingLauncher launcher;
    StartRequest game{
        .args = {"MAME.exe", "pacman"}, .work_folder = WorkFolder::Given, .folder = R"(C:\MAME)"};
    StartRequest tool{.args = {"GP49Mode.exe", "7", "3"}, .hidden = true};
    launcher.Start(game);
    launcher.Start(tool);
    EXPECT_EQ(launcher.requests(), (std::vector<StartRequest>{game, tool}));
    EXPECT_EQ(launcher.children().size(), 2u);
}

// FailNext covers a single start, and the second one succeeds. The failed request is still
// recorded but gets no child, hence 2 requests against 1 child.
TEST(RecordingLauncherTest, ScriptedFailureGivesTheSystemsText) {
    RecordingLauncher launcher;
    launcher.FailNext(ENOENT);
    Launch failed = launcher.Start({.args = {"MAME.exe"}});
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.error_text, "No such file or directory");
    EXPECT_TRUE(launcher.Start({.args = {"MAME.exe"}}).ok());
    EXPECT_EQ(launcher.requests().size(), 2u);
    EXPECT_EQ(launcher.children().size(), 1u);
}

TEST(RecordingLauncherTest, ChildRunsUntilTheTestFinishesIt) {
    RecordingLauncher launcher;
    Launch launch = launcher.Start({.args = {"MAME.exe"}});
    ASSERT_TRUE(launch.ok());
    auto control = launcher.children().front();
    EXPECT_TRUE(launch.child->Running());
    // An empty result means the time ran out while the child was still running.
    EXPECT_FALSE(launch.child->Wait(50ms));
    // The next Wait has no time limit and blocks this thread, so the finish must come from another
    // one. The short sleep makes it likely that the wait has already begun.
    std::thread finisher([&] {
        std::this_thread::sleep_for(50ms);
        control->Finish(2);
    });
    const auto status = launch.child->Wait(std::nullopt);
    // Join before the ASSERT: a failed ASSERT returns from the test, and destroying a thread that
    // is still joinable ends the whole program.
    finisher.join();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 2);
    EXPECT_FALSE(control->terminated());
    EXPECT_FALSE(launch.child->Running());
}

TEST(RecordingLauncherTest, TerminateIsSeenByTheTest) {
    RecordingLauncher launcher;
    Launch launch = launcher.Start({.args = {"MAME.exe"}});
    auto control = launcher.children().front();
    ASSERT_TRUE(launch.child->Terminate(1s));
    EXPECT_TRUE(control->terminated());
    EXPECT_TRUE(control->finished());
    EXPECT_TRUE(control->held());
    // Gives up the launched side's handle. The control stays usable afterwards and reports that
    // nobody holds the child.
    launch.child.reset();
    EXPECT_FALSE(control->held());
}

TEST(RecordingLauncherTest, PipedChildTakesInputAndGivesOutput) {
    RecordingLauncher launcher;
    launcher.SetOutput("emulator says hi\n");
    Launch launch = launcher.Start({.args = {"MAME.exe"}, .pipes = true});
    auto control = launcher.children().front();
    EXPECT_TRUE(launch.child->WriteInput("abc"));
    launch.child->CloseInput();
    // A write after the close is refused and adds nothing, so the input below is still "abc".
    EXPECT_FALSE(launch.child->WriteInput("def"));
    EXPECT_EQ(control->input(), "abc");
    EXPECT_TRUE(control->input_closed());
    // Zero waiting time is enough, because the scripted output is complete from the start, even
    // though the test never finishes this child.
    const CapturedOutput output = launch.child->Output(0ms);
    EXPECT_TRUE(output.complete);
    EXPECT_EQ(output.text, "emulator says hi\n");
}

} // namespace
} // namespace nivora::process
