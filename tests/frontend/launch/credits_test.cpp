// Credits: the coin slots, the 40-byte hand-back file and the per-game credit settings files.
#include "frontend/core/credits.h"

#include <gtest/gtest.h>

#include "frontend/core/front_end_config.h"
#include "launch_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

class CreditsTest : public launch_test::LaunchState {};

TEST_F(CreditsTest, TheHandBackFileHoldsTenLittleEndianIntegers) {
    const std::string bytes = FormatCreditHandBack(GatherCreditHandBack(g_Config, 4, false));
    ASSERT_EQ(bytes.size(), kCreditHandBackSize);
    EXPECT_EQ(Hex(bytes.substr(0, 4)), "05 00 00 00") << "credits + 1";
    EXPECT_EQ(Hex(bytes.substr(4, 4)), "10 27 00 00") << "DELAYBEFOREINSERT 10000";
    EXPECT_EQ(Hex(bytes.substr(28, 4)), "20 BF 02 00") << "INACTIVITYTIME 180000";
    EXPECT_EQ(Hex(bytes.substr(32, 8)), "01 00 00 00 01 00 00 00") << "exit and configuration allowed";
    const auto attract = GatherCreditHandBack(g_Config, 4, true);
    EXPECT_EQ(attract[7], g_Config.m_nGameDemoDelay) << "an attract game gets GAMEDEMODELAY";
    g_Config.m_bEmulatorAllowsExit = "yes";
    EXPECT_EQ(GatherCreditHandBack(g_Config, 0, false)[8], 0) << "only \"YES\" allows";
}

TEST_F(CreditsTest, EveryCountComesBackAsItWasWritten) {
    // 9 and 25 hold the bytes a text-mode file changes (0A) or ends at (1A).
    nivora::testing::TempDir dir;
    const std::string folder = dir.path().string();
    for (const std::int32_t credits : {0, 4, 9, 12, 25, 255, 65535, -1}) {
        g_nCredits = credits;
        ASSERT_TRUE(WriteCreditHandBack(folder, g_Config, false));
        const std::string bytes = dir.Read("NivoraMame.xxx");
        EXPECT_EQ(bytes.size(), kCreditHandBackSize) << credits;
        g_nCredits = 1000;
        ASSERT_TRUE(ReadCreditHandBack(folder));
        EXPECT_EQ(g_nCredits, credits);
    }
}

TEST_F(CreditsTest, WhatTheEmulatorWritesBackBecomesTheCount) {
    nivora::testing::TempDir dir;
    g_nCredits = 7;
    dir.Write("NivoraMame.xxx", std::string("\x03\x00\x00\x00", 4));
    EXPECT_TRUE(ReadCreditHandBack(dir.path().string()));
    EXPECT_EQ(g_nCredits, 2);
    dir.Write("NivoraMame.xxx", std::string("\x00\x00\x00", 3));
    EXPECT_FALSE(ReadCreditHandBack(dir.path().string())) << "a file too short for its first integer";
    EXPECT_EQ(g_nCredits, 2);
    std::filesystem::remove(dir / "NivoraMame.xxx");
    EXPECT_FALSE(ReadCreditHandBack(dir.path().string()));
    EXPECT_EQ(g_nCredits, 2) << "no file leaves the count";
}

TEST_F(CreditsTest, CoinsCountOnlyWithCreditsAndWithoutFreePlay) {
    struct Case {
        const char* credits;
        const char* free_play;
        int slot;
        int added;
    } cases[] = {{"YES", "NO", 1, 3}, {"YES", "NO", 2, 2}, {"NO", "NO", 1, 0}, {"YES", "YES", 1, 0}, {"YES", "", 1, 0}};
    for (const auto& c : cases) {
        g_Config.m_bCredits = c.credits;
        g_Config.m_bFreePlay = c.free_play;
        g_Config.m_nCreditCoinCounter1 = 3;
        g_Config.m_nCreditCoinCounter2 = 2;
        g_nCredits = 1;
        InsertCredit(c.slot);
        EXPECT_EQ(g_nCredits, 1 + c.added) << c.credits << " " << c.free_play << " slot " << c.slot;
    }
}

TEST_F(CreditsTest, CreditSettingsLines) {
    struct Case {
        const char* text;
        std::int32_t CFrontEndConfig::*member;
        std::int32_t value;
    } cases[] = {
        {"CLICKDELAY=250", &CFrontEndConfig::m_nClickDelay, 250},
        {"clickdelay=  42xyz", &CFrontEndConfig::m_nClickDelay, 42},
        {"CLICKDELAY=abc", &CFrontEndConfig::m_nClickDelay, 0},
        {"CLICKDELAY", &CFrontEndConfig::m_nClickDelay, 0},
        {"//CLICKDELAY=5", &CFrontEndConfig::m_nClickDelay, 1000},
        {"CLICKDELAY =5", &CFrontEndConfig::m_nClickDelay, 1000},
        {"CLICKDELAY=5\r\nCLICKDELAY=6\r\n", &CFrontEndConfig::m_nClickDelay, 6},
        {"START2CREDITS=-2", &CFrontEndConfig::m_nStart2Credits, -2},
        {"CREDITCOINCOUNTER1=4", &CFrontEndConfig::m_nCreditCoinCounter1, 4},
        {"INACTIVITYTIME=60000", &CFrontEndConfig::m_nInactivityTime, 60000},
        {"UNKNOWN=9", &CFrontEndConfig::m_nClickDelay, 1000},
    };
    for (const auto& c : cases) {
        CFrontEndConfig config("Nivora.cfg");
        config.SetDefaults();
        ParseGameCreditSettings(c.text, config);
        EXPECT_EQ(config.*c.member, c.value) << c.text;
        if (std::string_view(c.text) == "CLICKDELAY=250") {
            EXPECT_EQ(config.m_nDelayBeforeInsert, 10000);
        }
    }
}

TEST_F(CreditsTest, AGameWithoutItsOwnFileGetsTheDefaultOrKeepsTheLastValues) {
    nivora::testing::TempDir dir;
    dir.Write("pacman.$$$", "CLICKDELAY=111\r\n");
    g_Config.m_strCreditsDir = dir.path().string() + "/";
    LoadGameCreditSettings("pacman", g_Config);
    EXPECT_EQ(g_Config.m_nClickDelay, 111);
    LoadGameCreditSettings("galaga", g_Config);
    EXPECT_EQ(g_Config.m_nClickDelay, 111) << "no file and no DEFAULT.$$$: the values stay";
    dir.Write("DEFAULT.$$$", "CLICKDELAY=222\r\n");
    LoadGameCreditSettings("galaga", g_Config);
    EXPECT_EQ(g_Config.m_nClickDelay, 222);
}

TEST_F(CreditsTest, ANameThatIsNoFileNameReadsOnlyTheDefault) {
    nivora::testing::TempDir dir;
    dir.Write("credits/DEFAULT.$$$", "CLICKDELAY=222\r\n");
    dir.Write("secret.$$$", "CLICKDELAY=666\r\n");
    g_Config.m_strCreditsDir = (dir / "credits").string() + "/";
    for (const char* name : {"../secret", "..\\secret", "..", "a/b"}) {
        g_Config.m_nClickDelay = 1;
        LoadGameCreditSettings(name, g_Config);
        EXPECT_EQ(g_Config.m_nClickDelay, 222) << name;
    }
    EXPECT_TRUE(IsPlainFileName("pac man"));
    EXPECT_FALSE(IsPlainFileName(""));
}

}  // namespace
