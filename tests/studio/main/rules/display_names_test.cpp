// The display names table: file lines and rows, ROM rows, refreshing, title matching, the bulk edits
// and where a save goes.
#include <gtest/gtest.h>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/display_names.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

TEST(DisplayNames, LinesAndRowsBothWays) {
    // The blank before the quote is the separator, so of the two blanks in `pacman  "pacman"` one
    // stays in the name. A quote wins over "=", which is why `q "A=B"` keeps "A=B" as its title.
    // Without a quote the line is split at "=" and the last character is dropped as if it were the
    // closing quote: "noquote=x!" gives "noquote" and "x".
    const struct {
        const char* line;
        NameRow row;
        const char* written;  // "" when the line comes back as it was
    } cases[] = {
        {"1942 \"1942 (Revision B)\"", {"1942", "1942 (Revision B)"}, ""},
        {"pacman \"Pac-Man\"", {"pacman", "Pac-Man"}, ""},
        {"pacman  \"pacman\"", {"pacman ", "pacman"}, ""},
        {"q \"A=B\"", {"q", "A=B"}, ""},
        {"Pok\xE9mon \"Pok\xE9mon \x80\"", {"Pok\xE9mon", "Pok\xE9mon \x80"}, ""},
        {"noquote=x!", {"noquote", "x"}, "noquote \"x\""},
        {"plain!", {"plain", ""}, "plain \"\""},
        {"", {"", ""}, " \"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameRowFromLine(c.line), c.row) << c.line;
        // Rows that came from a quoted line must give back the same bytes; the other rows are
        // written in the quoted form.
        EXPECT_EQ(NameRowToLine(c.row), *c.written ? c.written : c.line) << c.line;
    }
}

// The blank at the end of the name and the separator together make two blanks in the written line.
// Only the last extension is cut, and the sub-folder stays in both name and title.
TEST(DisplayNames, RomRowsEndInABlankAndComeFromTheFileName) {
    EXPECT_EQ(RomNameRow("pacman.zip"), (NameRow{"pacman ", "pacman"}));
    EXPECT_EQ(NameRowToLine(RomNameRow("pacman.zip")), "pacman  \"pacman\"");
    EXPECT_EQ(RomNameRow("sub\\a.b.zip"), (NameRow{"sub\\a.b ", "sub\\a.b"}));
}

TEST(DisplayNames, RefreshAddsOnlyRomsNotYetNamed) {
    std::vector<NameRow> rows = {{"pacman", "Pac-Man"}, {"GALAGA ", "Galaga"}};
    // Names are compared without case and without the blank at the end, so "GALAGA " already
    // covers "galaga.zip". "1942.7z" finds the row just added for "1942.zip", which leaves one new
    // row.
    EXPECT_EQ(AddMissingRomRows(rows, {"pacman.zip", "galaga.zip", "1942.zip", "1942.7z"}), 1u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (NameRow{"1942 ", "1942"}));
    EXPECT_EQ(AddMissingRomRows(rows, {"pacman.zip"}), 0u);
}

TEST(DisplayNames, MatchingTitlesOverwritesEveryRow) {
    // Leading blanks and case do not count in the table's names, and the first line for a name
    // wins, so "second" is not used.
    const auto table = TitleTableFromLines({"  PACMAN \"Pac-Man (Midway)\"", "pacman \"second\"", "blank \" \""});
    std::vector<NameRow> rows = {{"pacman ", "typed"}, {"Galaga", "Galaga typed"}, {"blank", "x"}};
    MatchTitles(rows, table);
    // A typed title does not survive: a game missing from the table gets its own name in lower
    // case, as "Galaga" becomes "galaga". A title of blanks counts as missing too.
    EXPECT_EQ(rows, (std::vector<NameRow>{{"pacman ", "Pac-Man (Midway)"}, {"Galaga", "galaga"}, {"blank", "blank"}}));
    std::vector<NameRow> first_run = {{"XEVIOUS ", "x"}};
    MatchTitles(first_run, {});
    EXPECT_EQ(first_run[0].title, "xevious");
}

TEST(DisplayNames, CutAndReplace) {
    std::vector<NameRow> rows = {{"a", "Galaga (US) [!]"}, {"b", "Pac-Man"}};
    // An empty search text must change nothing in either routine.
    CutTitlesAt(rows, "");
    ReplaceInTitles(rows, "", "x");
    EXPECT_EQ(rows[0].title, "Galaga (US) [!]");
    CutTitlesAt(rows, "[");
    EXPECT_EQ(rows[0].title, "Galaga (US) ");
    // The search ignores case, so "(us)" removes "(US)"; the blanks on both sides of it stay,
    // which leaves two at the end.
    ReplaceInTitles(rows, "(us)", "");
    EXPECT_EQ(rows[0].title, "Galaga  ");
    ReplaceInTitles(rows, "A", "4");
    EXPECT_EQ(rows[0].title, "G4l4g4  ");
    EXPECT_EQ(rows[1].title, "P4c-M4n");
    ReplaceInTitles(rows, "4", "44");
    EXPECT_EQ(rows[1].title, "P44c-M44n") << "the replacement is not searched again";
}

TEST(DisplayNames, SaveGoesToTheNamedTableOrCreatesOne) {
    nivora::testing::TempDir dir;
    dir.Write("S.LIST.CFG", "DICTIONNARY=names.txt\r\n");
    const std::string cfg = (dir / "S.LIST.CFG").string();
    const std::vector<NameRow> rows = {{"pacman ", "pacman"}};
    // names.txt does not exist yet, so the rows go to the config's path plus ".DICO" and the
    // DICTIONNARY key is changed to name that file.
    SaveDisplayNames(cfg, dir.path().string(), "names.txt", rows);
    EXPECT_EQ(dir.Read("S.LIST.CFG.DICO"), "pacman  \"pacman\"\r\n") << "a missing table: a new one";
    EXPECT_EQ(ReadConfigValue(cfg, "DICTIONNARY"), cfg + ".DICO");
    dir.Write("names.txt", "old\r\n");
    // The table name passed in decides the target, not the key in the config, which by now names
    // the .DICO file.
    SaveDisplayNames(cfg, dir.path().string(), "names.txt", {{"x", "X"}});
    EXPECT_EQ(dir.Read("names.txt"), "x \"X\"\r\n") << "relative to the program folder";
    EXPECT_EQ(dir.Read("S.LIST.CFG.DICO"), "pacman  \"pacman\"\r\n");
    // With no table name the .DICO file is the target again, and an empty list of rows empties it.
    SaveDisplayNames(cfg, dir.path().string(), "", {});
    EXPECT_EQ(dir.Read("S.LIST.CFG.DICO"), "");
}

} // namespace
} // namespace nivora::studio
