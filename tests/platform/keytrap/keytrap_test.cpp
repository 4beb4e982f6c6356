// Tests of platform/keytrap/keytrap.cpp: the hook's calls, driven through the test source.
#include "platform/keytrap/keytrap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/keytrap/key_watch.h"
#include "platform/keytrap/testing.h"

namespace nivora::keytrap {
namespace {

// The calls under test are free functions that share one state for the process. The test source
// therefore has to be in place before InstallKBHook, and TearDown resets everything so that counts
// and latches do not reach the next test.
class KeyTrapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        keys_ = testing::UseTestSource();
        ASSERT_TRUE(InstallKBHook(&window_, 2));
    }
    void TearDown() override { testing::Reset(); }

    int window_ = 0;
    TestKeySource keys_;
};

TEST_F(KeyTrapTest, CoinKeysAreCountedUntilReset) {
    keys_.Press(kVkCoin1);
    keys_.Press(kVkCoin1);
    keys_.Press(kVkCoin2);
    EXPECT_EQ(GetKey5Count(), 2);
    EXPECT_EQ(GetKey6Count(), 1);
    ResetKeyCount();
    EXPECT_EQ(GetKey5Count(), 0);
    EXPECT_EQ(GetKey6Count(), 0);
    keys_.Press(kVkCoin2);
    EXPECT_EQ(GetKey6Count(), 1);
}

// Both coin keys feed the same latch, and the first poll that sees it clears it.
TEST_F(KeyTrapTest, CreditKeyIsEitherCoinKeyReportedOnce) {
    EXPECT_FALSE(IsCreditKeyPressed());
    keys_.Press(kVkCoin2);
    EXPECT_TRUE(IsCreditKeyPressed());
    EXPECT_FALSE(IsCreditKeyPressed());
    keys_.Press(kVkCoin1);
    EXPECT_TRUE(IsCreditKeyPressed());
    keys_.Press('1'); // a start key is not a credit
    EXPECT_FALSE(IsCreditKeyPressed());
}

// A short press answers one poll only, while a key that is still down answers every poll until Up.
TEST_F(KeyTrapTest, EscapeIsReportedOnceAndWhileHeld) {
    EXPECT_FALSE(IsEscapePressed());
    keys_.Press(kVkEscape);
    EXPECT_TRUE(IsEscapePressed());
    EXPECT_FALSE(IsEscapePressed());
    keys_.Down(kVkEscape);
    keys_.Repeat(kVkEscape);
    EXPECT_TRUE(IsEscapePressed());
    EXPECT_TRUE(IsEscapePressed());
    keys_.Up(kVkEscape);
    EXPECT_FALSE(IsEscapePressed());
}

TEST_F(KeyTrapTest, ResetForgetsAPendingEscape) {
    keys_.Press(kVkEscape);
    ResetKeyCount();
    EXPECT_FALSE(IsEscapePressed());
}

// A second install must succeed without starting over: the count of 1 from before it is still
// there and the source is still running.
TEST_F(KeyTrapTest, SecondInstallKeepsTheRunningSource) {
    keys_.Press(kVkCoin1);
    EXPECT_TRUE(InstallKBHook(&window_, 2));
    EXPECT_EQ(GetKey5Count(), 1);
    EXPECT_TRUE(keys_.started());
    EXPECT_EQ(KeyTrapReport(), "test source");
}

TEST_F(KeyTrapTest, ApplicationCodeIsKept) {
    SetApplicationCode(0x4E49564Fu);
    EXPECT_EQ(ApplicationCode(), 0x4E49564Fu);
}

TEST_F(KeyTrapTest, KeysFromAnotherThreadAreCountedExactly) {
    // A real source delivers on its own thread while the watcher polls.
    constexpr int kPresses = 2000;
    std::atomic<int> credits{0};
    std::atomic<bool> done{false};
    std::thread poller([&] {
        // Presses that fall between two polls merge into one credit, so the number of credits
        // depends on timing and can only be bounded between 1 and 2000. The key count has to be
        // exact.
        while (!done) {
            if (IsCreditKeyPressed())
                ++credits;
        }
        if (IsCreditKeyPressed())
            ++credits; // the last press is still latched
    });
    std::thread typist([&] {
        for (int i = 0; i < kPresses; ++i)
            keys_.Press(kVkCoin1);
    });
    typist.join();
    // Set only after the typist has ended, so the poller's last check comes after every press and
    // at least one credit is certain to be seen.
    done = true;
    poller.join();
    EXPECT_EQ(GetKey5Count(), kPresses);
    EXPECT_GE(credits.load(), 1);
    EXPECT_LE(credits.load(), kPresses);
}

// A failed install returns false, but the other calls must still work: counts are zero, no key is
// reported, and the report says why.
TEST(KeyTrapNoSourceTest, CountsStayZeroWithoutASource) {
    SourceFactories none; // no factory at all
    testing::UseSourceFactories(none);
    EXPECT_FALSE(InstallKBHook(nullptr, 2));
    EXPECT_EQ(GetKey5Count(), 0);
    EXPECT_FALSE(IsEscapePressed());
    EXPECT_FALSE(IsCreditKeyPressed());
    EXPECT_NE(KeyTrapReport().find("no key source"), std::string::npos) << KeyTrapReport();
    testing::Reset();
}

// The test keeps its handle to the source after the reset, so it can still press a key and show
// that the press no longer reaches the counter.
TEST(KeyTrapNoSourceTest, StoppedSourceDeliversNothing) {
    TestKeySource keys = testing::UseTestSource();
    ASSERT_TRUE(InstallKBHook(nullptr, 2));
    testing::Reset();
    EXPECT_FALSE(keys.started());
    keys.Press(kVkCoin1);
    EXPECT_EQ(GetKey5Count(), 0);
}

} // namespace
} // namespace nivora::keytrap
