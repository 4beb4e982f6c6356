// The game list editor's rules: collecting ROM files, the moves and filters, the files it writes and
// the ini-to-filter conversion.
#include <gtest/gtest.h>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/game_list_editor.h"
#include "studio/main/rules/rom_files.h"
#include "studio/main/rules/studio_error.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;
using Rows = std::vector<std::string>;

// `app` stands for the program folder, with the ROM folder inside it. The files cover a
// sub-folder, an extension in upper case and a file that is no ROM.
class RomFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.Write("roms/pacman.zip", "");
        app.Write("roms/galaga.ZIP", "");
        app.Write("roms/sub/1942.zip", "");
        app.Write("roms/readme.txt", "");
        app.Write("roms/nes/zelda.nes", "");
    }
    // Each call replaces the same MAME.LIST.CFG, so a config must be used before the next one is
    // made.
    std::string Config(const std::string& text) {
        app.Write("MAME.LIST.CFG", text);
        return (app / "MAME.LIST.CFG").string();
    }
    TempDir app;
};

TEST_F(RomFilesTest, SubFolderRomsAreNamedRelativeToTheRomFolder) {
    const auto cfg = Config("ROMDIR=" + (app / "roms").string() + "\r\nROMEXTENSION=zip\r\n");
    // The extension is matched without case, which brings in "galaga.ZIP". Names are relative to
    // ROMDIR, not to the program folder, and use a backslash.
    EXPECT_EQ(CollectRomFiles(cfg, app.path().string()), (Rows{"galaga.ZIP", "pacman.zip", "sub\\1942.zip"}));
}

TEST_F(RomFilesTest, ExtensionLinesOnlyWithMultiExtensionExactlyYes) {
    const std::string dir = (app / "roms").string();
    // "yes" in lower case does not switch the EXT lines on, so only ROMEXTENSION=txt counts.
    const auto lower = Config("ROMDIR=" + dir + "\r\nROMEXTENSION=txt\r\nMULTIEXTENSION=yes\r\nEXT=zip\r\n");
    EXPECT_EQ(CollectRomFiles(lower, app.path().string()), (Rows{"readme.txt"}));
    // With YES the EXT lines decide. ROMEXTENSION also says txt here, yet readme.txt is listed
    // once. The backslash at the end of ROMDIR must not change the relative names.
    const auto multi = Config("ROMDIR=" + dir + "\\\r\nROMEXTENSION=txt\r\nMULTIEXTENSION=YES\r\nEXT=nes\r\nEXT=txt\r\n");
    EXPECT_EQ(CollectRomFiles(multi, app.path().string()), (Rows{"nes\\zelda.nes", "readme.txt"}));
}

TEST_F(RomFilesTest, ARelativeRomFolderIsInTheProgramFolderAndAMissingOneIsNone) {
    EXPECT_EQ(CollectRomFiles(Config("ROMDIR=roms\\nes\r\nROMEXTENSION=nes\r\n"), app.path().string()), (Rows{"zelda.nes"}));
    // A ROM folder that does not exist, or no ROMDIR at all, gives nullopt and not an empty list,
    // so a caller can tell "no folder" from "no ROMs".
    EXPECT_EQ(CollectRomFiles(Config("ROMDIR=nowhere\r\nROMEXTENSION=zip\r\n"), app.path().string()), std::nullopt);
    EXPECT_EQ(CollectRomFiles(Config("ROMEXTENSION=zip\r\n"), app.path().string()), std::nullopt);
    // A path with a drive letter or a leading slash is left as it is; any other is joined to the
    // program folder with a backslash.
    EXPECT_EQ(FromProgramFolder("/cab", "C:\\Mame"), "C:\\Mame");
    EXPECT_EQ(FromProgramFolder("/cab", "/srv/roms"), "/srv/roms");
    EXPECT_EQ(FromProgramFolder("/cab", "roms\\nes"), "/cab\\roms\\nes");
}

TEST_F(RomFilesTest, FiltersAreListedByName) {
    app.Write("projects/filters/(genre)[Shooter].fil", "1942\r\n");
    app.Write("projects/filters/Best.FIL", "pacman\r\n");
    app.Write("projects/filters/notes.txt", "");
    EXPECT_EQ(ListFilterNames(app.path().string()), (Rows{"(genre)[Shooter]", "Best"}));
    EXPECT_EQ(ReadFilter(app.path().string(), "Best"), (Rows{"pacman"}));
    // A filter that does not exist reads as an empty one; nothing is thrown.
    EXPECT_EQ(ReadFilter(app.path().string(), "none"), Rows{});
}

TEST(GameListModel, MovesByButton) {
    // One button press on a fresh model. `count` is the number of games that entered the list for
    // the two adding buttons, and that left it for the two removing ones.
    struct Case {
        const char* what;
        Rows roms, games, filter;  // filter empty: "[No Filter]"
        bool use_filter;
        char button;  // '>' selected rows {0}, 'A' >>filtered, '<' selected rows {0}, 'R' << filtered
        Rows roms_after, games_after;
        std::size_t count;
    };
    // In the first row pacman.zip leaves the ROM list, but "PACMAN.zip" is already a game and
    // keeps its spelling, so nothing was added and the count is 0. In the filter row "galaga "
    // ends in a blank and so does not match "galaga", while "PACMAN" matches "pacman". "A.zip"
    // sent back meets "a.zip" among the ROMs: no second entry appears, but the removed game still
    // counts as 1.
    const Case cases[] = {
        {"> on a ROM the list holds only removes it", {"pacman.zip", "xevious.zip"}, {"PACMAN.zip"}, {}, false, '>',
         {"xevious.zip"}, {"PACMAN.zip"}, 0},
        {">>filtered without filter moves every ROM", {"b.zip", "a.zip"}, {}, {}, false, 'A', {}, {"a.zip", "b.zip"}, 2},
        {">>filtered with a filter matching nothing", {"a.zip"}, {}, {"zzz"}, true, 'A', {"a.zip"}, {}, 0},
        {"filters ignore case, not blanks", {"pacman.zip", "galaga.zip", "1942.zip"}, {}, {"PACMAN", "galaga ", "1942"}, true, 'A',
         {"galaga.zip"}, {"1942.zip", "pacman.zip"}, 2},
        {"a filter sees the name before the last dot", {"a.b.zip", "a.zip"}, {}, {"a.b"}, true, 'A', {"a.zip"}, {"a.b.zip"}, 1},
        {"< sends a game back", {"b.zip"}, {"a.zip", "c.zip"}, {}, false, '<', {"a.zip", "b.zip"}, {"c.zip"}, 1},
        {"<< filtered counts removed games", {"a.zip"}, {"A.zip", "b.zip"}, {"a"}, true, 'R', {"a.zip"}, {"b.zip"}, 1},
        {"<< filtered with nothing passing", {}, {"b.zip"}, {"a"}, true, 'R', {}, {"b.zip"}, 0},
    };
    for (const auto& c : cases) {
        GameListModel m;
        m.SetRoms(c.roms);
        m.SetGames(c.games);
        // Without SetFilter the model has no active filter, and every name passes.
        if (c.use_filter) m.SetFilter(c.filter);
        std::size_t count = 0;
        switch (c.button) {
        // Row numbers refer to the lists as the model holds them after SetRoms and SetGames, so
        // {0} is their first entry.
        case '>': count = m.AddRows({0}); break;
        case 'A': count = m.AddFiltered(); break;
        case '<': count = m.RemoveRows({0}); break;
        case 'R': count = m.RemoveFiltered(); break;
        }
        EXPECT_EQ(m.Roms(), c.roms_after) << c.what;
        EXPECT_EQ(m.Games(), c.games_after) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
    }
}

TEST(GameListModel, NoSelectionMovesNothing) {
    GameListModel m;
    m.SetRoms({"a.zip"});
    m.SetGames({"b.zip"});
    EXPECT_EQ(m.RemoveRows({}), 0u);
    // Row 7 is ignored; it neither throws nor moves another row.
    EXPECT_EQ(m.AddRows({7}), 0u) << "a row outside the list";
    EXPECT_EQ(m.Roms(), Rows{"a.zip"});
    EXPECT_EQ(m.Games(), Rows{"b.zip"});
    m.ClearFilter();
    EXPECT_FALSE(m.FilterActive());
    EXPECT_TRUE(m.Passes("anything"));
}

TEST(GameListFiles, SavingWritesListsThenKeys) {
    TempDir dir;
    dir.Write("S.LIST.CFG", "ROMDIR=x\r\nUseEnhanceList=YES\r\n");
    const std::string cfg = (dir / "S.LIST.CFG").string();
    SaveGameList(cfg, {"pacman.zip", "sub\\1942.zip", "README"});
    EXPECT_EQ(dir.Read("S.LIST.CFG.GAMELIST"), "pacman.zip\r\nsub\\1942.zip\r\nREADME\r\n");
    // The extension list has one line per game in the same order, so the two files match line by
    // line. "README" has no extension and gives an empty line to keep that pairing.
    EXPECT_EQ(dir.Read("S.LIST.CFG.EXTLIST"), "zip\r\nzip\r\n\r\n");
    // UseEnhanceList exists and is changed in place; the two absent keys are appended after it.
    EXPECT_EQ(dir.Read("S.LIST.CFG"), "ROMDIR=x\r\nUseEnhanceList=NO\r\nGAMELIST=" + cfg + ".GAMELIST\r\nUseGameList=YES\r\n");
    // An empty list still leaves UseGameList at YES, with both list files emptied.
    SaveGameList(cfg, {});
    EXPECT_EQ(dir.Read("S.LIST.CFG.GAMELIST"), "");
    EXPECT_EQ(dir.Read("S.LIST.CFG.EXTLIST"), "");
    EXPECT_EQ(ReadConfigValue(cfg, "UseGameList"), "YES");
    SaveExcludeList(cfg, {"galaga.zip"});
    EXPECT_EQ(dir.Read("S.LIST.CFG.EXCLUDELIST"), "galaga.zip\r\n");
    EXPECT_EQ(ReadConfigValue(cfg, "EXCLUDELIST"), cfg + ".EXCLUDELIST");
}

TEST(GameListFiles, AListThatCannotBeWrittenLeavesTheKeysAlone) {
    TempDir dir;
    dir.Write("S.LIST.CFG", "ROMDIR=x\r\n");
    // A folder that is not empty takes the list file's name, so the list cannot be written there.
    dir.MakeFolder("S.LIST.CFG.GAMELIST/in-the-way");
    dir.MakeFolder("S.LIST.CFG.EXCLUDELIST/in-the-way");
    const std::string cfg = (dir / "S.LIST.CFG").string();
    EXPECT_THROW(SaveGameList(cfg, {"a.zip"}), StudioError);
    EXPECT_THROW(SaveExcludeList(cfg, {"a.zip"}), StudioError);
    // The lists are written before the keys, so a failure leaves the config without a key that
    // names a list never saved.
    EXPECT_EQ(dir.Read("S.LIST.CFG"), "ROMDIR=x\r\n");
}

TEST(IniToFilters, OneFilterPerSectionWithNamesLeft) {
    // Blank lines and lines holding "=" are skipped, and a section without names makes no file.
    // Names read before the first section wait for it: "dkong" ends up with "mario" under
    // "[First]". The characters / * ? and backslash in a section become "-", while blanks around
    // the brackets stay in the file name, as in "(genre) [A-B-C-] .fil".
    const struct {
        const char* what;
        Rows lines;
        std::vector<IniFilter> filters;
    } cases[] = {
        {"a section", {"[Shooter]", "1942", "x=1", "", "xevious"}, {{"(genre)[Shooter].fil", {"1942", "xevious"}}}},
        {"slash in a section", {"[Puzzle/Quiz]", "tetris"}, {{"(genre)[Puzzle-Quiz].fil", {"tetris"}}}},
        {"wildcards and backslashes", {" [A*B\\C?] ", "x"}, {{"(genre) [A-B-C-] .fil", {"x"}}}},
        {"blank or = only: no file", {"[Empty]", "  ", "\t", "a=b", "[Last]", "pacman"}, {{"(genre)[Last].fil", {"pacman"}}}},
        {"lines before the first section join it", {"dkong", "[First]", "mario"}, {{"(genre)[First].fil", {"dkong", "mario"}}}},
        {"no section: no file", {"pacman", "galaga"}, {}},
        {"names are kept untrimmed", {"[S]", " 1942 "}, {{"(genre)[S].fil", {" 1942 "}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(IniToFilters("genre", c.lines), c.filters) << c.what;
}

TEST(IniToFilters, SavedIntoTheFilterFolder) {
    TempDir app;
    // The ready file name is used as it is, and the names become CR LF lines.
    SaveIniFilters(app.path().string(), {{"(genre)[Shooter].fil", {"1942", "xevious"}}});
    EXPECT_EQ(app.Read("Projects/Filters/(genre)[Shooter].fil"), "1942\r\nxevious\r\n");
}

} // namespace
} // namespace nivora::studio
