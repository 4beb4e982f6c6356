// Tests of frontend/core/chooser_screens.cpp: the file chooser's and the information list's keys,
// rows and pages, and the sounds they play.
#include "frontend/core/chooser_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/core/front_end_config.h"
#include "frontend/core/startup.h"
#include "frontend/lists/text_list.h"

namespace {

class ChooserKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_KeyCodes;
        g_KeyCodes[KEY_DOWN] = 40;
        g_KeyCodes[KEY_UP] = 38;
        g_KeyCodes[KEY_LEFT] = 37;
        g_KeyCodes[KEY_RIGHT] = 39;
        g_KeyCodes[KEY_ESCAPE] = 27;
        g_KeyCodes[KEY_PLAYER1_START] = 49;
        g_KeyCodes[KEY_PLAYER1_BT1] = 17;
        g_KeyCodes[KEY_PLAYER1_BT2] = 18;
        g_KeyCodes[KEY_PLAYER2_BT1] = 65;
        g_KeyCodes[KEY_PLAYER2_BT3] = 68;
    }
    void TearDown() override { g_KeyCodes = saved_; }

    void Fill(CTextList& list, int count, int rows) {
        list.SetGeometry(nullptr, 0, 0, 400, 400, rows, 4, 1, 4);
        for (int i = 0; i < count; ++i) list.AddItem("item" + std::to_string(i) + ".cfg", "item" + std::to_string(i));
    }
    UiSoundFn Recorder() {
        return [this](const std::string& name) { sounds.push_back(name); };
    }

    std::vector<std::string> sounds;
    decltype(g_KeyCodes) saved_{};
};

TEST_F(ChooserKeysTest, ChooserClosesOnItsOwnKeyAndEscapeAndIgnoresTheButtons) {
    CTextList list;
    Fill(list, 3, kChooserRows);
    EXPECT_EQ(ChooserKeyStep(list, 1, 65, Recorder()), EChooserStep::Close);
    EXPECT_EQ(ChooserKeyStep(list, 2, 65, Recorder()), EChooserStep::Nothing) << "PLAYER2_BT1 opened only kind 1";
    EXPECT_EQ(ChooserKeyStep(list, 2, 68, Recorder()), EChooserStep::Close);
    EXPECT_EQ(ChooserKeyStep(list, 1, 27, Recorder()), EChooserStep::Close);
    EXPECT_EQ(ChooserKeyStep(list, 1, 17, Recorder()), EChooserStep::Nothing);
    EXPECT_EQ(ChooserKeyStep(list, 1, 18, Recorder()), EChooserStep::Nothing);
    EXPECT_EQ(ChooserKeyStep(list, 1, 13, Recorder()), EChooserStep::PickConfiguration);
    EXPECT_EQ(ChooserKeyStep(list, 2, 49, Recorder()), EChooserStep::PickInformation);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ChooserKeysTest, ChooserRowsMoveThenScrollAndTheLastRowStillPlaysItsSound) {
    CTextList short_list;
    Fill(short_list, 3, kChooserRows);
    for (int i = 0; i < 4; ++i) ChooserKeyStep(short_list, 1, 40, Recorder());
    EXPECT_EQ(short_list.GetSelection(), 2) << "stops on the last item";
    EXPECT_EQ(short_list.GetTop(), 0);
    EXPECT_EQ(sounds, std::vector<std::string>(4, "navigate.wav"));

    CTextList long_list;
    Fill(long_list, 15, kChooserRows);
    for (int i = 0; i < 12; ++i) ChooserKeyStep(long_list, 1, 40, Recorder());
    EXPECT_EQ(long_list.GetSelection(), 9) << "the last visible row";
    EXPECT_EQ(long_list.GetTop(), 3);
    EXPECT_EQ(long_list.GetSelectedKey(), "item12.cfg");
    for (int i = 0; i < 10; ++i) ChooserKeyStep(long_list, 1, 40, Recorder());
    EXPECT_EQ(long_list.GetTop(), 5) << "never past the last page";
    for (int i = 0; i < 9; ++i) ChooserKeyStep(long_list, 1, 38, Recorder());
    EXPECT_EQ(long_list.GetSelection(), 0);
    ChooserKeyStep(long_list, 1, 38, Recorder());
    EXPECT_EQ(long_list.GetTop(), 4) << "up on the first row scrolls";
}

TEST_F(ChooserKeysTest, InformationListPagesOnlyWhenThereIsMoreThanAPage) {
    struct Case {
        int lines;
        int top_after_right;
    };
    for (const Case c : {Case{21, 0}, Case{22, 2}, Case{60, 20}}) {
        CTextList list;
        Fill(list, c.lines, kGameInfoRows);
        sounds.clear();
        EXPECT_EQ(GameInfoKeyStep(list, 39, Recorder()), EGameInfoStep::Moved);
        EXPECT_EQ(list.GetTop(), c.top_after_right) << c.lines << " lines";
        GameInfoKeyStep(list, 37, Recorder());
        EXPECT_EQ(list.GetTop(), 0) << c.lines << " lines";
        EXPECT_EQ(sounds, (std::vector<std::string>{"navigatepage.wav", "navigatepage.wav"}));
    }
}

TEST_F(ChooserKeysTest, InformationListClosesOnEscapeStartAndItsKeyButNotReturn) {
    CTextList list;
    Fill(list, 5, kGameInfoRows);
    EXPECT_EQ(GameInfoKeyStep(list, 13, Recorder()), EGameInfoStep::Nothing);
    for (std::int32_t vk : {27, 49, 68}) EXPECT_EQ(GameInfoKeyStep(list, vk, Recorder()), EGameInfoStep::Close) << vk;
}

TEST(ChooserFiles, PickedFileAndGameName) {
    EXPECT_EQ(ChooserPickedFile("Arcade.LIST.cfg", 1), "Arcade.LIST.cfg");
    EXPECT_EQ(ChooserPickedFile("history.dat", 2), "history.dat");
    EXPECT_EQ(ChooserPickedFile("noext", 2), "noext.dat");
    EXPECT_EQ(GameNameOfKey("pacman.zip"), "pacman");
    EXPECT_EQ(GameNameOfKey("a.b.zip"), "a.b");
}

}  // namespace
