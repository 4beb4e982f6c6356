#include "frontend/lists/chooser_lists.h"

#include <gtest/gtest.h>

#include "tests/frontend/lists/list_test_support.h"

namespace {

using lists_test::ListTest;

TEST_F(ListTest, ChooserListsOfTheProgramFolder) {
    BuildConfigFileList();
    EXPECT_NE(trace.find("No Cfg found.\r\n"), std::string::npos);
    for (const char* file : {"Arcade.LIST.CFG", "NivoraKeys.cfg", "consoles.cfg", "history.dat", "MameInfo.DAT", "notes.txt"})
        dir.Write(file, "");
    nivora::files::ClearListingCache();
    BuildConfigFileList();
    BuildDatFileList();
    EXPECT_EQ(g_aConfigFiles, (std::vector<std::string>{"Arcade.LIST", "consoles"}));
    EXPECT_EQ(g_aDatFiles, (std::vector<std::string>{"history", "MameInfo"}));
}

TEST_F(ListTest, SaverListsInFolderOrderAndKeptWhenTheFolderIsEmpty) {
    g_Config.m_strScreenSaverDir = (dir.path() / "saver").string() + "\\";
    g_Config.m_strScreenSaverExtension = "png";
    g_Config.m_strScreenSaverVideoDir = (dir.path() / "videos").string();
    g_aSaverImages.Add("old.png");
    BuildSaverImageList();
    EXPECT_EQ(g_aSaverImages, (std::vector<std::string>{"old.png"}));
    for (const char* file : {"saver/b.PNG", "saver/a.png", "saver/c.jpg", "videos/Intro.avi", "videos/demo.AVI", "videos/x.mp4"})
        dir.Write(file, "");
    nivora::files::ClearListingCache();
    BuildSaverImageList();
    BuildSaverVideoList();
    EXPECT_EQ(g_aSaverImages, (std::vector<std::string>{"a.png", "b.PNG"}));
    EXPECT_EQ(g_aSaverVideos, (std::vector<std::string>{"demo.AVI", "Intro.avi"}));

    g_Config.m_bScreenSaverSnap = "YES";
    g_Config.m_strSnapDir = (dir.path() / "snap").string() + "\\";
    dir.Write("snap/pacman.png", "");
    nivora::files::ClearListingCache();
    BuildSaverImageList();
    EXPECT_EQ(g_aSaverImages, (std::vector<std::string>{"pacman.png"}));
}

TEST(InfoFile, KeyValueLinesBecomeOneText) {
    EXPECT_EQ(ParseInfoKeyValues("YEAR=1980\r\nPLAYERS=2\r\n"), " YEAR:1980 PLAYERS:2");
    EXPECT_EQ(ParseInfoKeyValues("//YEAR=1980\nYEAR\nA=b=c\n\nx= y \n"), " YEAR:YEAR A:b=c : x: y ");
    EXPECT_EQ(ParseInfoKeyValues(""), "");
}

TEST(HistoryFile, BlockOpeningLines) {
    struct Case {
        std::string line, name;
        bool opens;
    } cases[] = {
        {"$INFO=PACMAN,PUCKMAN,", "PACMAN", true},
        {"$INFO=MSPACMAN,MSPACMNF,", "PACMAN", false},  // a longer name holding the name
        {"$INFO=MSPACMAN,PUCKMAN", "PUCKMAN", true},
        {"$INFO= PACMAN , PUCKMAN", "PUCKMAN", true},
        {"$BIO", "PACMAN", false},
        {"PACMAN", "PACMAN", false},
        {"$INFO=", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHistoryBlockOf(c.line, c.name), c.opens) << c.line;
}

TEST(HistoryFile, TheGamesBlockCutIntoSixtyCharacterLines) {
    const std::string long_line(130, 'x');
    const std::string history = "$info=mspacman,\r\n$bio\r\nMs. Pac-Man text\r\n$end\r\n"
                                "$info=pacman,puckman,\r\n$bio\r\n\r\nPac-Man text\r\n" + long_line + "\r\n$end\r\n"
                                "$info=galaga,\r\n$bio\r\nGalaga\r\n";
    EXPECT_EQ(ParseHistoryEntry(history, "pacman"),
              (std::vector<std::string>{"", "Pac-Man text", long_line.substr(0, 60), long_line.substr(60, 60),
                                        long_line.substr(120)}));
    EXPECT_EQ(ParseHistoryEntry(history, "dkong"), (std::vector<std::string>{"No information found for this game :DKONG"}));
    EXPECT_EQ(ParseHistoryEntry("$info=dkong,\r\n", "dkong"),
              (std::vector<std::string>{"No information found for this game :DKONG"}));
}

TEST_F(ListTest, HistoryReaderFillsTheInformationLines) {
    g_Config.m_aGameInfoLines = {"stale"};
    ReadHistoryEntry("history.dat", "pacman");
    EXPECT_TRUE(g_Config.m_aGameInfoLines.empty());
    dir.Write("history.dat", "$info=pacman,\n$bio\nText\n");
    ReadHistoryEntry("history.dat", "pacman");
    EXPECT_EQ(g_Config.m_aGameInfoLines, (std::vector<std::string>{"Text"}));
    dir.Write("games/pacman.info", "YEAR=1980\r\n");
    EXPECT_EQ(ReadInfoKeyValues("games\\pacman.info"), " YEAR:1980");
    EXPECT_EQ(ReadInfoKeyValues("games\\missing.info"), "");
}

}  // namespace
