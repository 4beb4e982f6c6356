// Tests of platform/system/system.cpp: the tick count, the trace sink and the program folder.
#include "platform/system/system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/testing.h"
#include "tests/support/temp_dir.h"

namespace nivora::sys {
namespace {

namespace fs = std::filesystem;
using nivora::testing::TempDir;

// The lower bound leaves one millisecond of slack, and the upper one is wide so that a loaded
// machine does not fail the test.
TEST(Ticks, RealClockCountsMilliseconds) {
    const std::uint32_t start = TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::uint32_t elapsed = TicksSince(TickCount(), start);
    EXPECT_GE(elapsed, 29u);
    EXPECT_LT(elapsed, 5000u);
}

TEST(Ticks, SourceReplacesTheClockUntilReset) {
    std::uint32_t fake = 1234;
    // Captured by reference, so a change to fake shows at the next TickCount(). The source must be
    // reset before fake goes out of scope.
    SetTickSource([&fake] { return fake; });
    EXPECT_EQ(TickCount(), 1234u);
    fake = 5678;
    EXPECT_EQ(TickCount(), 5678u);
    SetTickSource({});
    const std::uint32_t a = TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::uint32_t b = TickCount();
    EXPECT_GE(TicksSince(b, a), 4u);  // the real clock again
    EXPECT_LT(TicksSince(b, a), 5000u);
}

TEST(Ticks, DifferencesSurviveTheWrap) {
    // Unsigned subtraction wraps modulo 2^32: from 0xFFFFFFFB it takes 5 ticks to reach 0 and 5
    // more to reach 5, which makes 10. Being static_asserts, these also require TicksSince to stay
    // constexpr.
    static_assert(TicksSince(5, 0xFFFFFFFBu) == 10u);
    static_assert(TicksSince(0, 0xFFFFFFFFu) == 1u);
    static_assert(TicksSince(100, 100) == 0u);
    static_assert(TicksSince(0x80000000u, 0) == 0x80000000u);

    // A fake clock that crosses 2^32 while a 500 ms delay runs: the "has it passed" test still works.
    std::uint32_t now = 0xFFFFFF00u;
    SetTickSource([&now] { return now; });
    const std::uint32_t started = TickCount();
    int steps = 0;
    // Compares the elapsed time, not the clock with a deadline. started + 500 would wrap to 244,
    // and "now < 244" would be false from the very first step. The difference grows by 10 a step
    // and reaches 500 after 50 steps.
    while (TicksSince(TickCount(), started) < 500u) {
        now += 10;  // wraps after 26 steps
        ++steps;
    }
    SetTickSource({});
    EXPECT_EQ(steps, 50);
    EXPECT_LT(now, started);  // the count did wrap
}

class TraceTest : public ::testing::Test {
protected:
    // The hooks in these tests capture locals by reference, and the targets lie in the temporary
    // folder. Both are dropped here so that nothing of one test reaches the next.
    void TearDown() override {
        SetTraceHook({});
        SetTraceTarget("");
    }
    TempDir tmp_;
};

// No line end is added or removed, and an empty text still counts as a call.
TEST_F(TraceTest, HookReceivesTextAsItIs) {
    std::vector<std::string> got;
    SetTraceHook([&got](std::string_view text) { got.emplace_back(text); });
    Trace("first");
    Trace("second\r\n");
    Trace("");
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second\r\n", ""}));
}

TEST_F(TraceTest, HookMayTraceAgain) {
    std::vector<std::string> got;
    SetTraceHook([&got](std::string_view text) {
        got.emplace_back(text);
        // Calls Trace from inside the hook, which would deadlock if Trace held a plain mutex while
        // running it. The comparison stops the recursion after one level.
        if (text == "outer") Trace("inner");
    });
    Trace("outer");
    EXPECT_EQ(got, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TraceTest, FileTargetAppends) {
    const fs::path file = tmp_ / "trace.log";
    tmp_.Write("trace.log", "older\n");
    SetTraceTarget(file.string());
    Trace("one\n");
    Trace("two");
    // Read while the target is still set, so what Trace wrote must be in the file without the
    // target being closed first.
    EXPECT_EQ(tmp_.Read("trace.log"), "older\none\ntwo");
    SetTraceTarget("");  // silent
    Trace("dropped");
    SetTraceTarget(file.string());
    Trace("\nthree\n");
    EXPECT_EQ(tmp_.Read("trace.log"), "older\none\ntwo\nthree\n");
}

// The hooked text must not reach the file as well. Once the hook is gone, the target set before it
// applies again without being set anew.
TEST_F(TraceTest, HookTakesPrecedenceOverTheTarget) {
    SetTraceTarget((tmp_ / "trace.log").string());
    std::vector<std::string> got;
    SetTraceHook([&got](std::string_view text) { got.emplace_back(text); });
    Trace("hooked");
    SetTraceHook({});
    Trace("filed");
    EXPECT_EQ(got, std::vector<std::string>{"hooked"});
    EXPECT_EQ(tmp_.Read("trace.log"), "filed");
}

TEST_F(TraceTest, StderrTarget) {
    SetTraceTarget("stderr");
    ::testing::internal::CaptureStderr();
    Trace("to standard error\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to standard error\n");
}

TEST_F(TraceTest, UnopenableFileIsSilent) {
    ::testing::internal::CaptureStderr();
    // Set after the capture starts, so the complaint is caught whether it comes when the target is
    // set or at the first trace.
    SetTraceTarget((tmp_ / "no/such/folder/trace.log").string());
    Trace("lost");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, ::testing::HasSubstr("cannot open trace file"));
    EXPECT_THAT(err, ::testing::Not(::testing::HasSubstr("lost")));
}

TEST_F(TraceTest, LinesFromManyThreadsStayWhole) {
    SetTraceTarget((tmp_ / "trace.log").string());
    constexpr int kThreads = 8;
    constexpr int kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            // The number and the fill letter both name the thread: thread 3 writes "thread 3 " and
            // 200 times 'd'. With one-digit numbers a line is 9 + 200 = 209 characters long, which
            // the check below relies on.
            const std::string line = "thread " + std::to_string(t) + " " + std::string(200, 'a' + static_cast<char>(t)) + "\n";
            for (int i = 0; i < kLines; ++i) Trace(line);
        });
    }
    // The file is read only after the writers have finished.
    for (std::thread& thread : threads) thread.join();
    const std::string text = tmp_.Read("trace.log");
    std::size_t count = 0;
    for (std::size_t start = 0; start < text.size(); ++count) {
        const std::size_t end = text.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = text.substr(start, end - start);
        ASSERT_EQ(line.size(), 209u) << line;
        // The last letter gives the thread number back, 'd' - 'a' = 3, and the whole line is
        // rebuilt from it. A line mixed from two threads would not match.
        const char fill = line.back();
        EXPECT_EQ(line, "thread " + std::to_string(fill - 'a') + " " + std::string(200, fill));
        start = end + 1;
    }
    // 8 threads with 500 lines each make 4000, so lost lines are noticed too.
    EXPECT_EQ(count, static_cast<std::size_t>(kThreads * kLines));
}

// The environment is read at the first trace; ForgetTraceTarget makes the next trace a first one.
class TraceEnvironmentTest : public TraceTest {
protected:
    // The variable goes first, then the remembered target, so that a later first trace does not
    // pick up this test's value.
    void TearDown() override {
        ::unsetenv("NIVORA_TRACE");
        testing::ForgetTraceTarget();
        TraceTest::TearDown();
    }
};

TEST_F(TraceEnvironmentTest, FileFromTheEnvironment) {
    ::setenv("NIVORA_TRACE", (tmp_ / "env.log").c_str(), 1);
    testing::ForgetTraceTarget();
    Trace("from the environment\n");
    ::setenv("NIVORA_TRACE", "stderr", 1);  // read once, at the first trace
    // Still goes to env.log, although the variable now says stderr.
    Trace("again\n");
    EXPECT_EQ(tmp_.Read("env.log"), "from the environment\nagain\n");
}

TEST_F(TraceEnvironmentTest, StderrFromTheEnvironment) {
    ::setenv("NIVORA_TRACE", "stderr", 1);
    testing::ForgetTraceTarget();
    ::testing::internal::CaptureStderr();
    Trace("traced to stderr");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "traced to stderr");
}

TEST_F(TraceEnvironmentTest, SilentWithoutTheEnvironment) {
    ::unsetenv("NIVORA_TRACE");
    // Needed after unsetenv: a target remembered from an earlier trace would otherwise stay in
    // use.
    testing::ForgetTraceTarget();
    ::testing::internal::CaptureStderr();
    Trace("should not appear");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(TraceEnvironmentTest, TargetSetInCodeWinsOverTheEnvironment) {
    ::setenv("NIVORA_TRACE", "stderr", 1);
    testing::ForgetTraceTarget();
    // Set before the first trace, so the variable, which names stderr, must not replace it.
    SetTraceTarget((tmp_ / "code.log").string());
    ::testing::internal::CaptureStderr();
    Trace("to the file");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(tmp_.Read("code.log"), "to the file");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const fs::path folder = ProgramFolder();
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder, fs::read_symlink("/proc/self/exe").parent_path());
    // Ties the test to the name of its own executable: renaming the system_tests program means
    // changing this line.
    EXPECT_TRUE(fs::is_regular_file(folder / "system_tests"));
}

}  // namespace
}  // namespace nivora::sys
