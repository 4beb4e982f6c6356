/*
 * Checks the background job that runs MAME to write its XML listing. A shell script plays the part
 * of MAME, and the job is moved on by repeated Poll calls until it leaves the Running state. The
 * tests share one rule: a listing already on disk is replaced only when the program ends with exit
 * code 0, and failure, cancelling or a time limit leave it as it was.
 */
#include "studio/hardware/rules/xml_listing_job.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using nivora::testing::TempDir;
using namespace std::chrono_literals;

// A stand-in MAME: a shell script that records its arguments and folder, prints BODY and exits CODE.
std::string WriteStandIn(const TempDir& tmp, const std::string& body, int code, int sleep_seconds = 0) {
    // The body is put between single quotes for the shell, so it must not contain one itself.
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + (tmp / "args").string() + "\"\npwd > \"" +
                               (tmp / "cwd").string() + "\"\nprintf '%s' '" + body + "'\n" +
                               (sleep_seconds ? "sleep " + std::to_string(sleep_seconds) + "\n" : "") + "exit " +
                               std::to_string(code) + "\n";
    // The blank in the folder name is deliberate: a command line split at blanks would fail to
    // start this program.
    const auto path = tmp.Write("mame folder/mame", script);
    ::chmod(path.c_str(), 0755);
    return path.string();
}

XmlListingJob::State WaitEnd(XmlListingJob& job) {
    // Gives up after about ten seconds and returns whatever state holds then, so a hanging job
    // shows up as a failed comparison and not as a stuck test.
    for (int i = 0; i < 1000 && job.Poll() == XmlListingJob::State::Running; ++i) std::this_thread::sleep_for(10ms);
    return job.state();
}

TEST(XmlListingJob, ExitZeroPutsTheListingInPlace) {
    TempDir tmp;
    const std::string mame = WriteStandIn(tmp, "<mame></mame>", 0);
    // The folders data/nivora do not exist yet; the job has to create them.
    const std::string listing = (tmp / "data/nivora/NivoraMame.Xml").string();
    XmlListingJob job;
    ASSERT_TRUE(job.Start(mame, listing)) << job.error();
    EXPECT_EQ(WaitEnd(job), XmlListingJob::State::Succeeded);
    EXPECT_EQ(tmp.Read("data/nivora/NivoraMame.Xml"), "<mame></mame>");
    EXPECT_EQ(tmp.Read("args"), "-listxml\n");
    // The program must run in its own folder, not in that of the caller.
    EXPECT_EQ(tmp.Read("cwd"), (tmp / "mame folder").string() + "\n");
    EXPECT_EQ(tmp.Read("data/nivora/NivoraMame.Xml.part"), "");
}

TEST(XmlListingJob, FailureKeepsTheOldListing) {
    TempDir tmp;
    tmp.Write("NivoraMame.Xml", "old");
    // Half a document and exit code 1: output that did arrive must not be taken for a listing.
    const std::string mame = WriteStandIn(tmp, "<mame><half", 1);
    XmlListingJob job;
    ASSERT_TRUE(job.Start(mame, (tmp / "NivoraMame.Xml").string()));
    EXPECT_EQ(WaitEnd(job), XmlListingJob::State::Failed);
    EXPECT_EQ(job.error(), "MAME ended with exit code 1.");
    EXPECT_EQ(tmp.Read("NivoraMame.Xml"), "old");
    EXPECT_FALSE(std::filesystem::exists(tmp / "NivoraMame.Xml.part"));
}

TEST(XmlListingJob, CancelAndTimeLimitEndTheProgram) {
    TempDir tmp;
    tmp.Write("NivoraMame.Xml", "old");
    // Sleeping for 30 seconds keeps the program alive during both halves of the test, so Running
    // is certain at the first Poll.
    const std::string mame = WriteStandIn(tmp, "<mame>", 0, 30);
    XmlListingJob job;
    ASSERT_TRUE(job.Start(mame, (tmp / "NivoraMame.Xml").string()));
    EXPECT_EQ(job.Poll(), XmlListingJob::State::Running);
    job.Cancel();
    EXPECT_EQ(job.state(), XmlListingJob::State::Cancelled);
    EXPECT_EQ(tmp.Read("NivoraMame.Xml"), "old");

    std::uint64_t now = 0;
    // The job reads the time through this function, so the limit can pass without waiting. The
    // variable is declared first and so outlives the job that refers to it.
    XmlListingJob timed([&] { return now; });
    ASSERT_TRUE(timed.Start(mame, (tmp / "NivoraMame.Xml").string(), 5000ms));
    EXPECT_EQ(timed.Poll(), XmlListingJob::State::Running);
    // Started at 0 with a limit of 5000 ms, the job is over the limit as soon as the clock reads
    // exactly 5000.
    now = 5000;
    EXPECT_EQ(timed.Poll(), XmlListingJob::State::TimedOut);
    EXPECT_EQ(tmp.Read("NivoraMame.Xml"), "old");
}

TEST(XmlListingJob, MissingProgramIsReported) {
    TempDir tmp;
    XmlListingJob job;
    // A program that cannot be started fails at once in Start, with state and error text already
    // set and no Poll needed.
    EXPECT_FALSE(job.Start((tmp / "nothing/mame").string(), (tmp / "NivoraMame.Xml").string()));
    EXPECT_EQ(job.state(), XmlListingJob::State::Failed);
    EXPECT_NE(job.error().find("Cannot start"), std::string::npos);
}

} // namespace
} // namespace nivora::studio::hardware
