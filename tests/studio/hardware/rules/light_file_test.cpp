/*
 * Checks the text rules behind the light files and the game list beside them. Wiring lines tie a
 * board output to a control and a level; from them a control's PB and SB lines are built, removed
 * again, or rebuilt for the controls an existing file names. The remaining tests cover which game
 * names may become file names and how lists of games are collected, sorted and given titles.
 */
#include "studio/hardware/rules/light_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using nivora::testing::TempDir;
using Lines = std::vector<std::string>;

// Each line reads board/output:control,level;number. The level ends up in the PB line, so 1/4 with
// 20 gives PB:1,4;20; the last number does not appear in the lines built here. One control may sit
// on several outputs, even across boards.
const Lines kMap = {
    "1/1:PLAYER 1 JOYUP,48;2",     "1/2:PLAYER 1 JOYUPLEFT,48;2", "1/3:PLAYER 1 START,48;2",
    "1/4:PLAYER 1 START,20;2",     "1/5:<Nothing>,48;2",          "2/1:PLAYER 1 START,30;4",
    "2/2:PLAYER 2 COIN,10;4",
};

TEST(LightLines, ControlWiredToSeveralOutputsAddsPbSbPairsInMapOrder) {
    Lines lines;
    AddControlLines("PLAYER 1 START", kMap, lines);
    EXPECT_EQ(lines, (Lines{"PLAYER 1 START/PB:1,3;48", "PLAYER 1 START/SB:1,3", "PLAYER 1 START/PB:1,4;20",
                            "PLAYER 1 START/SB:1,4", "PLAYER 1 START/PB:2,1;30", "PLAYER 1 START/SB:2,1"}));
    Lines none;
    AddControlLines("PLAYER 3 START", kMap, none);
    EXPECT_TRUE(none.empty());
}

TEST(LightLines, WiringIndexGivesTheSameLinesAsTheMapLines) {
    const WiringIndex index(kMap);
    // The index must match the direct search in the edge cases too: a control on several outputs,
    // the <Nothing> entry, which is in the map, and a control that is not wired at all.
    for (const char* control : {"PLAYER 1 START", "PLAYER 1 JOYUP", "PLAYER 2 COIN", "<Nothing>", "PLAYER 4 COIN"}) {
        Lines direct, indexed;
        AddControlLines(control, kMap, direct);
        index.AddControlLines(control, indexed);
        EXPECT_EQ(indexed, direct) << control;
    }
}

TEST(LightLines, RemovingAControlKeepsLongerNames) {
    Lines lines;
    AddControlLines("PLAYER 1 JOYUP", kMap, lines);
    AddControlLines("PLAYER 1 JOYUPLEFT", kMap, lines);
    // The name to remove is also the beginning of JOYUPLEFT, so the match has to take in the slash
    // after the name; a bare prefix test would delete both controls.
    RemoveControlLines("PLAYER 1 JOYUP", lines);
    EXPECT_EQ(lines, (Lines{"PLAYER 1 JOYUPLEFT/PB:1,2;48", "PLAYER 1 JOYUPLEFT/SB:1,2"}));
}

TEST(LightLines, ReadingAFileBackGivesEachControlOnce) {
    // A control counts once however many lines it has, and a PULSE line names one as well as PB
    // does. Commented lines and lines without a slash are skipped.
    const Lines file = {"PLAYER 2 COIN/PB:9,9;1", "PLAYER 2 COIN/SB:9,9", "// PLAYER 1 START/PB:1,1;1",
                        "no slash", "PLAYER 1 COIN/PULSE:1,3"};
    EXPECT_EQ(ControlsInLightFile(file), (Lines{"PLAYER 2 COIN", "PLAYER 1 COIN"}));
    Lines rebuilt;
    for (const auto& c : ControlsInLightFile(file)) AddControlLines(c, kMap, rebuilt);
    // The outputs and level come from the map, not from the old file: 9,9;1 becomes 2,2;10. PLAYER
    // 1 COIN drops out because the map has no output for it.
    EXPECT_EQ(rebuilt, (Lines{"PLAYER 2 COIN/PB:2,2;10", "PLAYER 2 COIN/SB:2,2"}));
}

TEST(LightLines, WiredTestIsATextSearch) {
    // JOYUP is found inside JOYUPLEFT and so counts as wired, whereas JOYLEFT is not a continuous
    // part of that text.
    EXPECT_TRUE(IsWired("PLAYER 1 JOYUP", {"1/2:PLAYER 1 JOYUPLEFT,48;2"}));
    EXPECT_FALSE(IsWired("PLAYER 1 JOYLEFT", {"1/2:PLAYER 1 JOYUPLEFT,48;2"}));
}

TEST(GameNames, OnlyPlainNamesBecomeFileNames) {
    for (const char* good : {"pacman", "_Default", "sf2ce", "game-b.v2"}) EXPECT_TRUE(IsPlainGameName(good)) << good;
    for (const char* bad : {"", "..", ".hidden", "a/b", "a\\b", "x..y", "-rf", "two words", "semi;colon"})
        EXPECT_FALSE(IsPlainGameName(bad)) << bad;
}

TEST(GameList, DefaultStaysFirstWhateverTheSort) {
    // In plain ASCII order 0wing would come before _default, so the default entry needs a rule of
    // its own. The other names sort without regard to case.
    Lines names = {"zaxxon", "_default", "Alpha", "0wing", "beta"};
    SortGameList(names);
    EXPECT_EQ(names, (Lines{"_default", "0wing", "Alpha", "beta", "zaxxon"}));
}

TEST(GameList, UserListDropsZipInAnyCaseOnly) {
    // The default entry is added, the empty line gives no game, and only a final .zip is cut:
    // zipper.zip keeps its first three letters and gamec.7z its extension.
    EXPECT_EQ(GameListFromUserList({"gamea.zip", "GameB.ZIP", "zipper.zip", "gamec.7z", ""}),
              (Lines{"_Default", "gamea", "GameB", "gamec.7z", "zipper"}));
}

TEST(GameList, FolderListingCutsBeforeLed) {
    TempDir tmp;
    // A folder without light files gives an empty list, without even the default entry.
    EXPECT_TRUE(GameListFromFolder(tmp.path().string()).empty());
    tmp.Write("pacman.led", "");
    tmp.Write("Galaga.LED", "");
    tmp.Write("notes.txt", "");
    EXPECT_EQ(GameListFromFolder(tmp.path().string()), (Lines{"_Default", "Galaga", "pacman"}));
}

TEST(GameTitles, FirstMatchingLineIgnoringCase) {
    // The leading space and the case of the name do not matter, the title is just the quoted part,
    // and the later gamea line is not reached. A game missing from the table is shown by its own
    // name.
    const Lines table = {"gameb \"Game B\"", " GAMEA \"Game A\" extra", "gamea \"Second\""};
    EXPECT_EQ(LookupGameTitle("gamea", table), "Game A");
    EXPECT_EQ(LookupGameTitle("gamec", table), "gamec");
}

} // namespace
} // namespace nivora::studio::hardware
