// Screen kinds from file names, the display-name keys and the names refused for files.
#include <gtest/gtest.h>

#include "studio/main/rules/names.h"
#include "studio/main/rules/screen_object.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

TEST(LoadScreens, KindsAndIconsFromTheFolderInNameOrder) {
    TempDir dir;
    // Only three of these files are screens. The others either have no screen ending or carry
    // something after it, such as .gamelist or .access.
    for (const char* f : {"A.SELECTOR.CFG", "B.LIST.CFG", "B.LIST.CFG.gamelist", "$run$_Calc.LIST.CFG", "readme.txt",
                          "B.LIST.CFG.access", "M.SELECTOR.CFG.CONFLIST", "tree.sav"})
        dir.Write(f, "");
    const auto screens = LoadScreens(dir.path().string());
    ASSERT_EQ(screens.size(), 3u);
    // Order follows the file name, not the shown name: "$" sorts before the letters, so Calc comes
    // ahead of A.
    EXPECT_EQ(screens[0], (TScreenObject{"Calc", 1, 0, "$run$_Calc.LIST.CFG", 5}));
    EXPECT_EQ(screens[1], (TScreenObject{"A", 1, 1, "A.SELECTOR.CFG", 0}));
    // A bare list screen has icon 0; B gets 1 because of the companion files beside it.
    EXPECT_EQ(screens[2], (TScreenObject{"B", 1, 0, "B.LIST.CFG", 1}));
}

TEST(ScreenFromFileName, EveryKind) {
    struct Case {
        const char* file;
        const char* name;
        int type;
        int icon;
    };
    // The ending decides the type and the icon, whatever its case. The "$run$_" prefix turns a
    // list into icon 5 and is taken off the shown name.
    for (const Case& c : {Case{"x.list.cfg", "x", 0, 0}, Case{"M.SELECTOR.CFG", "M", 1, 0}, Case{"J.JUKE.CFG", "J", 0, 3},
                          Case{"V.JUKEVID.CFG", "V", 0, 4}, Case{"P.PNPLIST.CFG", "P", 0, 2},
                          Case{"Q.PNPSELECTOR.CFG", "Q", 1, 2}, Case{"$run$_Go.LIST.CFG", "Go", 0, 5},
                          Case{"m.jukevid.cfg", "m", 0, 4}}) {
        SCOPED_TRACE(c.file);
        const auto s = ScreenFromFileName(c.file);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->Name, c.name);
        EXPECT_EQ(s->ScreenType, c.type);
        EXPECT_EQ(s->Icone, c.icon);
    }
    EXPECT_FALSE(ScreenFromFileName("notes.cfg"));
    // The kind has to end the file name, so a companion file of a list screen is not taken for a
    // screen.
    EXPECT_FALSE(ScreenFromFileName("A.LIST.CFG.dynagamelst"));
}

TEST(LoadScreens, MoreThanTheOldTableOf1024) {
    TempDir dir;
    // The count goes past 1024, so a table of that fixed size would drop 76 screens.
    for (int i = 0; i < 1100; ++i) dir.Write("S" + std::to_string(i) + ".LIST.CFG", "");
    EXPECT_EQ(LoadScreens(dir.path().string()).size(), 1100u);
}

TEST(MakeScreen, NamesTheFileFromTheTrimmedName) {
    // The shown name keeps its blanks while the file name is built from the trimmed one. The
    // second field is 0 here, against 1 for screens loaded from a folder.
    EXPECT_EQ(MakeScreen(ScreenKind::Selector, " Menu "), (TScreenObject{" Menu ", 0, 1, "Menu.SELECTOR.CFG", 0}));
    // A launcher is stored as a list screen with a prefix, the same form that ScreenFromFileName
    // reads back as icon 5.
    EXPECT_EQ(MakeScreen(ScreenKind::Launcher, "Calc").Config, "$run$_Calc.LIST.CFG");
    EXPECT_EQ(MakeScreen(ScreenKind::JukeBoxVideo, "V").Icone, 4);
}

TEST(DisplayNameKey, KindFollowsTheRecord) {
    EXPECT_EQ(DisplayNameKey({"A", 1, 1, "A.PNPSELECTOR.CFG", 2}), "A.PNPSELECTOR");
    EXPECT_EQ(DisplayNameKey({"A", 1, 1, "A.SELECTOR.CFG", 0}), "A.SELECTOR");
    EXPECT_EQ(DisplayNameKey({"J", 1, 0, "J.JUKE.CFG", 3}), "J.JUKE");
    EXPECT_EQ(DisplayNameKey({"V", 1, 0, "V.JUKEVID.CFG", 4}), "V.JUKEVID");
    // The kind is written in upper case whatever the file uses, so one screen cannot end up with
    // two keys.
    EXPECT_EQ(DisplayNameKey({"P", 1, 0, "P.pnplist.cfg", 2}), "P.PNPLIST");
    // The key keeps the prefix that the shown name lacks, which keeps a launcher "Calc" apart from
    // a plain list of that name.
    EXPECT_EQ(DisplayNameKey({"Calc", 1, 0, "$run$_Calc.LIST.CFG", 5}), "$run$_Calc.LIST");
}

TEST(CheckName, RefusesWhatWouldLeaveTheFolderOrChangeTheKind) {
    // A false result means the name is accepted. Blanks, apostrophes and accented letters are
    // allowed.
    for (const char* good : {"MAME", "My Games", "Jeux d'été"}) EXPECT_FALSE(CheckName(good)) << good;
    // Separators and ".." would lead out of the folder, "A.SELECTOR" and "$run$_x" would be read
    // back as another kind, and a line break would split a line in the files that store the name.
    for (const char* bad : {"", "   ", "..", "..\\x", "a/b", "a\\b", "A.SELECTOR", "tab\there", "line\nbreak",
                            "$run$_x", "c:x", "what?"})
        EXPECT_TRUE(CheckName(bad)) << bad;
}

} // namespace
} // namespace nivora::studio
