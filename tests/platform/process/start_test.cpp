// Tests of platform/process/start.cpp and process.cpp: a stand-in program started, watched and ended.
#include "platform/process/start.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/files.h"
#include "platform/process/testing.h"
#include "tests/platform/process/stand_in.h"
#include "tests/support/temp_dir.h"

namespace nivora::process {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nivora::process::testing::ExpectedOutput;
using nivora::process::testing::NoChildrenLeft;
using nivora::process::testing::RecordedArgs;
using nivora::process::testing::RecordedFolder;
using nivora::process::testing::StandInOptions;
using nivora::process::testing::WaitForLine;
using nivora::process::testing::WaitProcessGone;
using nivora::process::testing::WriteStandIn;
using nivora::testing::ScopedCurrentFolder;
using nivora::testing::TempDir;

constexpr auto kLong = 20s; // generous: only a broken wait would take this long

// Every test runs once with pidfd waits and once with waitid() polling.
class StartTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        process::testing::ForceWaitPolling(GetParam());
        record_ = tmp_.MakeFolder("record");
        tmp_.MakeFolder("emu");
        tmp_.MakeFolder("run");
        files::ClearListingCache();
    }
    void TearDown() override {
        process::testing::ForceWaitPolling(false);
        EXPECT_TRUE(NoChildrenLeft(10000)) << "a child was left unreaped";
    }

    // The stand-in as "emu/standin" and a request for it by name, found in the program folder.
    StartRequest StandIn(const StandInOptions& options, std::vector<std::string> args = {}) {
        WriteStandIn(tmp_ / "emu/standin", record_, options);
        StartRequest request;
        request.args = {"standin"};
        request.args.insert(request.args.end(), args.begin(), args.end());
        request.program_folder = tmp_ / "emu";
        return request;
    }

    TempDir tmp_;
    fs::path record_;
};

INSTANTIATE_TEST_SUITE_P(Waits, StartTest, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Polling") : std::string("PidFd");
});

TEST_P(StartTest, ArgumentsArriveExactly) {
    const std::vector<std::string> args = {
        "pac man", R"(say "hi")",      "a;id", "$(id)",     "`id`",        "a&b",  "-x",
        "",        R"(C:\Mame\ROMS\)", "*",    "\xe9t\xe9", "line\nbreak", "$HOME"};
    StartResult started = Start(StandIn({}, args));
    ASSERT_TRUE(started.ok()) << started.error_text;
    const auto status = started.process.Wait(kLong);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, (ExitStatus{false, 0, 0}));
    EXPECT_EQ(RecordedArgs(record_), args);
    EXPECT_EQ(started.program, tmp_ / "emu/standin");
}

TEST_P(StartTest, WorkFolderIsTheChildsAlone) {
    const fs::path parent_before = fs::current_path();
    struct Case {
        WorkFolder choice;
        std::string folder;
        fs::path expected;
    };
    const fs::path run = fs::canonical(tmp_ / "run");
    const std::vector<Case> cases = {
        {WorkFolder::Given, (tmp_ / "run").string(), run},
        {WorkFolder::Given, (tmp_ / "RUN").string(), run}, // matched without regard to case
        {WorkFolder::Program, "", fs::canonical(tmp_ / "emu")},
        {WorkFolder::Inherit, "", fs::canonical(parent_before)},
    };
    for (const auto& c : cases) {
        StartRequest request = StandIn({});
        request.work_folder = c.choice;
        request.folder = c.folder;
        StartResult started = Start(request);
        ASSERT_TRUE(started.ok()) << started.error_text;
        ASSERT_TRUE(started.process.Wait(kLong));
        EXPECT_EQ(RecordedFolder(record_), c.expected.string());
        EXPECT_EQ(fs::current_path(), parent_before);
    }
}

TEST_P(StartTest, GivenFolderInWindowsForm) {
    const fs::path run = fs::canonical(tmp_ / "run");
    files::SetDriveFolder('R', tmp_.path());
    ScopedCurrentFolder in_tmp(tmp_.path());
    for (const std::string folder : {R"(R:\Run)", R"(Run\)", R"(record\..\RUN)"}) {
        StartRequest request = StandIn({});
        request.work_folder = WorkFolder::Given;
        request.folder = folder;
        StartResult started = Start(request);
        ASSERT_TRUE(started.ok()) << folder << ": " << started.error_text;
        ASSERT_TRUE(started.process.Wait(kLong));
        EXPECT_EQ(RecordedFolder(record_), run.string()) << folder;
        EXPECT_TRUE(started.folder.is_absolute()) << folder;
    }
    files::SetDriveFolder('R', "/");
}

TEST_P(StartTest, InheritedFolderIsTheCurrentOneOfTheMoment) {
    ScopedCurrentFolder in_run(tmp_ / "run");
    StartResult started = Start(StandIn({}));
    ASSERT_TRUE(started.ok()) << started.error_text;
    ASSERT_TRUE(started.process.Wait(kLong));
    EXPECT_EQ(RecordedFolder(record_), fs::canonical(tmp_ / "run").string());
}

TEST_P(StartTest, ProgramInTheRunFolderIsFoundThere) {
    WriteStandIn(tmp_ / "run/Other", record_, {});
    StartRequest request;
    request.args = {"other.exe", "x"};
    request.program_folder = tmp_ / "emu";
    request.work_folder = WorkFolder::Given;
    request.folder = (tmp_ / "run").string();
    StartResult started = Start(request);
    ASSERT_TRUE(started.ok()) << started.error_text;
    ASSERT_TRUE(started.process.Wait(kLong));
    EXPECT_EQ(started.program, tmp_ / "run/Other");
    EXPECT_EQ(RecordedArgs(record_), (std::vector<std::string>{"x"}));
}

TEST_P(StartTest, OutputIsReadWholeWhileTheCallerWaits) {
    // 3000 lines are 111 000 bytes, more than a pipe holds: without a reader the child would block.
    StartRequest request = StandIn({.output_lines = 3000, .exit_code = 3});
    request.pipes = true;
    StartResult started = Start(request);
    ASSERT_TRUE(started.ok()) << started.error_text;
    const auto status = started.process.Wait(kLong);
    ASSERT_TRUE(status) << "the child blocked on its output";
    EXPECT_EQ(status->code, 3);
    const CapturedOutput output = started.process.Output(kLong);
    EXPECT_TRUE(output.complete);
    EXPECT_FALSE(output.truncated);
    EXPECT_EQ(output.text, ExpectedOutput(3000));
}

TEST_P(StartTest, CaptureLimitKeepsTheStartAndStillDrains) {
    StartRequest request = StandIn({.output_lines = 3000});
    request.pipes = true;
    request.capture_limit = 1000;
    StartResult started = Start(request);
    ASSERT_TRUE(started.ok()) << started.error_text;
    ASSERT_TRUE(started.process.Wait(kLong));
    const CapturedOutput output = started.process.Output(kLong);
    EXPECT_TRUE(output.complete);
    EXPECT_TRUE(output.truncated);
    EXPECT_EQ(output.text, ExpectedOutput(3000).substr(0, 1000));
}

TEST_P(StartTest, InputReachesTheChildAndClosingEndsIt) {
    StartRequest request = StandIn({.output_lines = 1, .echo_input = true});
    request.pipes = true;
    StartResult started = Start(request);
    ASSERT_TRUE(started.ok()) << started.error_text;
    EXPECT_TRUE(started.process.WriteInput("coin\n"));
    started.process.CloseInput();
    EXPECT_FALSE(started.process.WriteInput("late"));
    ASSERT_TRUE(started.process.Wait(kLong));
    EXPECT_EQ(started.process.Output(kLong).text, ExpectedOutput(1) + "coin\n");
}

TEST_P(StartTest, WritingToAChildThatClosedItsInputFailsQuietly) {
    StartRequest request = StandIn({});
    request.pipes = true;
    StartResult started = Start(request);
    ASSERT_TRUE(started.ok()) << started.error_text;
    ASSERT_TRUE(started.process.Wait(kLong));
    // The stand-in never read its input and has ended: the write meets a closed pipe (EPIPE), and
    // the front end must not be ended by SIGPIPE.
    EXPECT_FALSE(started.process.WriteInput(std::string(200000, 'x')));
}

TEST_P(StartTest, WithoutPipesThereIsNoCapture) {
    StartResult started = Start(StandIn({}));
    ASSERT_TRUE(started.ok());
    EXPECT_FALSE(started.process.WriteInput("x"));
    ASSERT_TRUE(started.process.Wait(kLong));
    EXPECT_FALSE(started.process.Output(0ms).complete);
}

TEST_P(StartTest, OutputFileTakesTheWholeOutputAndEmptiesAnOldFile) {
    StartRequest request = StandIn({.output_lines = 3000});
    request.output_file = tmp_.Write("run/listing.part", std::string(500000, 'z'));
    StartResult started = Start(request);
    ASSERT_TRUE(started.ok());
    ASSERT_TRUE(started.process.Wait(kLong));
    EXPECT_EQ(tmp_.Read("run/listing.part"), ExpectedOutput(3000));
}

TEST_P(StartTest, OutputFileInAMissingFolderFailsTheStart) {
    StartRequest request = StandIn({});
    request.output_file = tmp_ / "missing/listing.part";
    StartResult started = Start(request);
    EXPECT_FALSE(started.ok());
    EXPECT_FALSE(started.process.valid());
}

TEST_P(StartTest, WaitWithALimitComesBackWhileTheChildRuns) {
    StartResult started = Start(StandIn({.sleep_seconds = 30}));
    ASSERT_TRUE(started.ok());
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(started.process.Wait(300ms));
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 250ms);
    EXPECT_TRUE(started.process.Running());
    ASSERT_TRUE(started.process.Terminate(5s));
    EXPECT_FALSE(started.process.Running());
}

TEST_P(StartTest, TerminateEndsTheGroupPolitelyFirst) {
    StartResult started = Start(StandIn({.sleep_seconds = 30}));
    ASSERT_TRUE(started.ok());
    const auto sleeper = WaitForLine(record_ / "sleep.pid");
    ASSERT_TRUE(sleeper);
    const auto status = started.process.Terminate(kLong);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->signaled);
    EXPECT_EQ(status->signal, SIGTERM);
    EXPECT_TRUE(WaitProcessGone(std::stoi(*sleeper))) << "the program's own child survived";
}

TEST_P(StartTest, TerminateForcesWhatIgnoresTheRequest) {
    StartResult started = Start(StandIn({.sleep_seconds = 30, .ignore_term = true}));
    ASSERT_TRUE(started.ok());
    const auto sleeper = WaitForLine(record_ / "sleep.pid");
    ASSERT_TRUE(sleeper);
    const auto status = started.process.Terminate(300ms);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->signaled);
    EXPECT_EQ(status->signal, SIGKILL);
    EXPECT_TRUE(WaitProcessGone(std::stoi(*sleeper))) << "the program's own child survived";
}

TEST_P(StartTest, TerminateFromAnotherThreadEndsAWaitWithoutLimit) {
    // The watcher thread ends the game while the front end waits for it.
    StartResult started = Start(StandIn({.sleep_seconds = 30, .ignore_term = true}));
    ASSERT_TRUE(started.ok());
    ASSERT_TRUE(WaitForLine(record_ / "sleep.pid"));
    std::optional<ExitStatus> waited;
    std::thread waiter([&] { waited = started.process.Wait(std::nullopt); });
    std::this_thread::sleep_for(100ms);
    const auto terminated = started.process.Terminate(200ms);
    waiter.join();
    ASSERT_TRUE(waited);
    ASSERT_TRUE(terminated);
    EXPECT_EQ(*waited, *terminated);
}

TEST_P(StartTest, TerminateAfterTheEndGivesTheEnd) {
    StartResult started = Start(StandIn({.exit_code = 7}));
    ASSERT_TRUE(started.ok());
    ASSERT_TRUE(started.process.Wait(kLong));
    const auto status = started.process.Terminate(1s);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 7);
    EXPECT_FALSE(started.process.SignalGroup(SIGTERM));
}

TEST_P(StartTest, HandleDroppedWhileRunningStillGetsReaped) {
    {
        StartResult started = Start(StandIn({.sleep_seconds = 1}));
        ASSERT_TRUE(started.ok());
        EXPECT_FALSE(NoChildrenLeft());
    }
    // TearDown checks that the background waiter reaped it.
}

TEST_P(StartTest, MovedHandleKeepsTheChild) {
    StartResult started = Start(StandIn({.exit_code = 4}));
    ASSERT_TRUE(started.ok());
    Process moved = std::move(started.process);
    EXPECT_FALSE(started.process.valid());
    Process assigned;
    assigned = std::move(moved);
    const auto status = assigned.Wait(kLong);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 4);
}

struct FailureCase {
    const char* name;
    StartRequest request;
    int error;
};

TEST_P(StartTest, FailuresGiveTheSystemsText) {
    WriteStandIn(tmp_ / "emu/standin", record_, {});
    fs::permissions(tmp_.Write("emu/readonly", "#!/bin/sh\n"), fs::perms::owner_read);
    const fs::path emu = tmp_ / "emu";
    const std::vector<FailureCase> cases = {
        {"missing program", {.args = {"no-such-program.exe"}, .program_folder = emu}, ENOENT},
        {"missing path", {.args = {R"(C:\nowhere\MAME.exe)"}, .program_folder = emu}, ENOENT},
        {"empty command", {.args = {}, .program_folder = emu}, ENOENT},
        {"empty program", {.args = {""}, .program_folder = emu}, ENOENT},
        {"not executable", {.args = {"readonly"}, .program_folder = emu}, EACCES},
        {"missing folder",
         {.args = {"standin"},
          .work_folder = WorkFolder::Given,
          .folder = (tmp_ / "gone").string(),
          .program_folder = emu},
         ENOENT},
        {"zero byte in argument",
         {.args = {"standin", std::string("a\0b", 3)}, .program_folder = emu},
         EINVAL},
    };
    for (const auto& c : cases) {
        StartResult started = Start(c.request);
        EXPECT_FALSE(started.ok()) << c.name;
        EXPECT_EQ(started.error, c.error) << c.name;
        EXPECT_EQ(started.error_text, std::strerror(c.error)) << c.name;
        EXPECT_FALSE(started.process.valid()) << c.name;
    }
    EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
}

TEST_P(StartTest, ChildDoesNotInheritTheFrontEndsDescriptors) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0); // without O_CLOEXEC, as a careless library would open it
    WriteStandIn(tmp_ / "emu/standin", record_, {});
    // A program that lists its descriptors: only 0, 1 and 2 may be there.
    const fs::path lister =
        tmp_.Write("emu/lister", "#!/bin/sh\nls /proc/$$/fd > '" + (record_ / "fds").string() + "'\n");
    fs::permissions(lister, fs::perms::owner_all);
    StartResult started = Start({.args = {"lister"}, .program_folder = tmp_ / "emu"});
    ASSERT_TRUE(started.ok());
    ASSERT_TRUE(started.process.Wait(kLong));
    ::close(fds[0]);
    ::close(fds[1]);
    // ls itself opens the folder it lists (one more descriptor of its own), the shell none.
    const std::string listed = tmp_.Read("record/fds");
    EXPECT_EQ(listed.find(std::to_string(fds[0]) + "\n"), std::string::npos) << listed;
    EXPECT_EQ(listed.find(std::to_string(fds[1]) + "\n"), std::string::npos) << listed;
}

TEST_P(StartTest, IgnoredSignalsAreNotPassedOn) {
    // A front end that ignores SIGTERM (as SDL programs sometimes set up) still starts programs that
    // Terminate can end politely.
    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &old);
    StartResult started = Start(StandIn({.sleep_seconds = 30}));
    ::sigaction(SIGTERM, &old, nullptr);
    ASSERT_TRUE(started.ok());
    ASSERT_TRUE(WaitForLine(record_ / "sleep.pid"));
    const auto status = started.process.Terminate(kLong);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->signal, SIGTERM);
}

} // namespace
} // namespace nivora::process
