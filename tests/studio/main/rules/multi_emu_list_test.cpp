// The enhanced list's lines, title look-up, the games an origin screen offers and the save.
#include <gtest/gtest.h>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/multi_emu_list.h"
#include "studio/main/rules/studio_error.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

TEST(MultiList, FieldsOfALine) {
    // A blank on each side of the ROM field shows that the reader trims it: " zelda.nes " comes
    // back as "zelda.nes".
    const std::string line = "Zelda(NES)[:]C:\\p\\NES.LIST.CFG[/]futureuse[;] zelda.nes ";
    EXPECT_EQ(ReadMultiListTitle(line), "Zelda(NES)");
    EXPECT_EQ(ReadMultiListConfig(line), "C:\\p\\NES.LIST.CFG");
    EXPECT_EQ(ReadMultiListFutureUse(line), "futureuse");
    EXPECT_EQ(ReadMultiListRom(line), "zelda.nes");
    EXPECT_EQ(MakeMultiListLine("Zelda", "C:\\p\\NES.LIST.CFG", "zelda.nes"), "Zelda[:]C:\\p\\NES.LIST.CFG[/]futureuse[;]zelda.nes");
    // Retitling trims the new title and rebuilds the line from its fields, so the blanks around
    // the ROM go as well, while the configuration path and the futureuse field are kept.
    EXPECT_EQ(RetitleMultiListLine(line, "  Link  "), "Link[:]C:\\p\\NES.LIST.CFG[/]futureuse[;]zelda.nes");
    // With no separator the whole text counts as the title, and the ROM reads as empty rather than
    // failing.
    EXPECT_EQ(ReadMultiListTitle("no separators"), "no separators");
    EXPECT_EQ(ReadMultiListRom("no separators"), "");
}

TEST(MultiList, TitlesByExactRomName) {
    const std::vector<std::string> titles = {"Pacman \"Wrong case\"", "pacman   \"Pac-Man\"", "a \"Alpha\""};
    EXPECT_EQ(MultiListRomName("a.b.zip"), "a");
    // The ROM name is cut at its first dot, so "a.b.zip" looks up "a" and finds "Alpha"; cutting
    // at the last dot would look up "a.b" and miss.
    EXPECT_EQ(LookupTitle(titles, MultiListRomName("a.b.zip")), "Alpha");
    // The row "Pacman" stands first and is passed over because its case differs. The run of blanks
    // before the quoted title does no harm.
    EXPECT_EQ(LookupTitle(titles, "pacman"), "Pac-Man");
    // A name without a row is returned as it was given, so the caller always has something to
    // show.
    EXPECT_EQ(LookupTitle(titles, "PACMAN"), "PACMAN") << "case matters";
    EXPECT_EQ(LookupTitle({}, "x"), "x");
}

TEST(MultiList, AddingTwiceGivesOneRow) {
    std::vector<std::string> rows;
    EXPECT_TRUE(AddMultiListLine(rows, "Zelda[:]c[/]futureuse[;]zelda.nes"));
    // Title and configuration differ from the first row only in case, which still makes a
    // duplicate: the call returns false and the list keeps one row.
    EXPECT_FALSE(AddMultiListLine(rows, "ZELDA[:]C[/]futureuse[;]zelda.nes"));
    EXPECT_EQ(rows.size(), 1u);
}

TEST(MultiList, OriginGamesFromTheRomFolderOrTheGameList) {
    nivora::testing::TempDir app;
    app.Write("roms/nes/zelda.nes", "");
    app.Write("roms/nes/Mario.nes", "");
    // The ROM folder is read one level deep, so this file must not turn up among the games.
    app.Write("roms/nes/sub/deep.nes", "");
    // The folder is relative, uses a backslash and has blanks around it; it must be trimmed and
    // joined to the application folder to reach roms/nes.
    app.Write("NES.LIST.CFG", "ROMDIR= roms\\nes \r\n");
    const std::string dir = app.path().string();
    auto games = ReadOriginGames((app / "NES.LIST.CFG").string(), dir);
    ASSERT_TRUE(games);
    EXPECT_EQ(games->rows, (std::vector<std::string>{"Mario.nes", "zelda.nes"}));
    EXPECT_TRUE(games->buttons_shown);
    app.Write("ABS.LIST.CFG", "ROMDIR=" + (app / "roms/nes").string() + "\r\n");
    // An absolute ROMDIR is used as it stands, so the unrelated application folder passed here
    // makes no difference.
    EXPECT_EQ(ReadOriginGames((app / "ABS.LIST.CFG").string(), "/elsewhere")->rows.size(), 2u);
    app.Write("LIST.LIST.CFG", "UseGameList=YES\r\nGAMELIST=list.txt\r\n");
    // An empty list file is a valid answer with no rows, unlike the missing list further down,
    // which throws.
    app.Write("list.txt", "");
    games = ReadOriginGames((app / "LIST.LIST.CFG").string(), dir);
    EXPECT_TRUE(games->rows.empty());
    EXPECT_FALSE(games->buttons_shown);
    app.Write("BAD.LIST.CFG", "UseGameList=YES\r\nGAMELIST=missing.txt\r\n");
    EXPECT_THROW(ReadOriginGames((app / "BAD.LIST.CFG").string(), dir), StudioError);
    // A configuration file that does not exist gives no result at all, which keeps it apart from a
    // screen whose game list is missing.
    EXPECT_EQ(ReadOriginGames((app / "NONE.CFG").string(), dir), std::nullopt);
    app.Write("NES.LIST.CFG.DICO", "zelda \"The Legend of Zelda\"\r\n");
    // The shared title list is used only for a screen without a .DICO file of its own. NES has
    // one, so its titles come from there alone and the two lists are not merged.
    app.Write("metadata/FullList.txt", "mario \"Mario\"\r\n");
    EXPECT_EQ(ReadOriginTitles((app / "NES.LIST.CFG").string(), dir), (std::vector<std::string>{"zelda \"The Legend of Zelda\""}));
    EXPECT_EQ(ReadOriginTitles((app / "ABS.LIST.CFG").string(), dir), (std::vector<std::string>{"mario \"Mario\""}));
}

TEST(MultiList, SavingAnEmptyListStillSwitchesTheScreen) {
    nivora::testing::TempDir dir;
    dir.Write("S.LIST.CFG", "UseGameList=YES\r\n");
    const std::string cfg = (dir / "S.LIST.CFG").string();
    SaveMultiList(cfg, {});
    EXPECT_EQ(dir.Read("S.LIST.CFG.MULTILIST"), "");
    // UseGameList is changed in its place, and the two missing keys are appended with GAMELIST
    // naming the file just written.
    EXPECT_EQ(dir.Read("S.LIST.CFG"), "UseGameList=NO\r\nGAMELIST=" + cfg + ".MULTILIST\r\nUseEnhanceList=YES\r\n");
}

} // namespace
} // namespace nivora::studio
