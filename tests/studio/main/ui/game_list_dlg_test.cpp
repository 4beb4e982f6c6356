// The game list, exclusion list and ini convertor dialogs offscreen, driven by their buttons.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "studio/main/rules/config_file.h"
#include "studio/main/ui/game_list_dlg.h"
#include "studio/main/ui/init_convert_dialog.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

// Exercises three tools that work on lists of ROMs: the game list editor, the same dialog as
// exclusion list editor, and the convertor that turns ini sections into filter files. The fixture
// lays out ROMs, filters and a screen configuration in temporary folders, and Open() sets the mode
// before FormShow() fills the lists. Tests move ROMs between the two list boxes and confirm or
// cancel, then read the files and configuration keys. The convertor test builds its own dialog and
// gets its folder from NoPickers.
QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Adds the row to what is selected, as a click in a multiple selection would. A missing text fails
// the test but returns just from this helper, so the caller goes on.
void Select(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    items.front()->setSelected(true);
}

// Answers at once in place of the system's file dialogs. An empty folder stands for a cancelled
// picker.
class NoPickers final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::string> SelectFolder(const std::string&) override { return folder; }
    std::optional<std::string> folder;
};

class GameListDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::TestApp();
        project.Write("MAME.LIST.CFG", "ROMDIR=" + (app / "roms").string() + "\r\nROMEXTENSION=zip\r\n");
        // The ROM in a subfolder checks that the listing goes below the ROM folder.
        for (const char* rom : {"roms/pacman.zip", "roms/pacland.zip", "roms/galaga.zip", "roms/sub/1942.zip"}) app.Write(rom, "");
        app.Write("projects/filters/Pac.fil", "pacman\r\npacland\r\n");
        app.Write("projects/filters/None.fil", "nothing\r\n");
    }
    // ExcludeMode must be set before FormShow(), which picks the title, the visible Ok button and
    // the list to load by it: 0 for games, 1 for exclusions. FormShow()'s answer is kept in
    // opened, as the dialog itself is what is returned.
    std::unique_ptr<TGameListDlg> Open(unsigned char mode) {
        auto d = std::make_unique<TGameListDlg>(prompts);
        d->Setup({"MAME.LIST.CFG", "MAME", project.path().string(), app.path().string()});
        d->ExcludeMode = mode;
        opened = d->FormShow();
        return d;
    }
    void ChooseFilter(TGameListDlg& d, const char* name) { d.ComboBoxFilter->setCurrentText(name); }
    nivora::testing::TempDir app;
    nivora::testing::TempDir project;
    testing::FakePrompts prompts;
    bool opened = false;
};

TEST_F(GameListDlgTest, MovesRomsAndWritesTheGameList) {
    auto d = Open(0);
    ASSERT_TRUE(opened);
    EXPECT_EQ(d->windowTitle(), "Game List Editor");
    // isHidden() looks at the button's own state. isVisible() would also need the window itself to
    // be on the screen.
    EXPECT_FALSE(d->btOk->isHidden());
    EXPECT_TRUE(d->BtOkExclude->isHidden());
    // ROMs are listed in alphabetical order, and one in a subfolder keeps its relative path with a
    // Windows separator.
    EXPECT_EQ(Texts(d->ListBoxRoms), (QStringList{"galaga.zip", "pacland.zip", "pacman.zip", "sub\\1942.zip"}));
    // No choice at all (-1) is a different state from the "[No Filter]" entry, which comes last
    // after the names of the .fil files.
    EXPECT_EQ(d->ComboBoxFilter->currentIndex(), -1);
    QStringList filters;
    for (int i = 0; i < d->ComboBoxFilter->count(); ++i) filters << d->ComboBoxFilter->itemText(i);
    EXPECT_EQ(filters, (QStringList{"None", "Pac", "[No Filter]"}));

    QTest::mouseClick(d->BtRemoveGame, Qt::LeftButton);  // nothing selected: nothing, no message
    EXPECT_TRUE(prompts.messages.empty());
    ChooseFilter(*d, "Pac");
    QTest::mouseClick(d->BtAddAll, Qt::LeftButton);
    // The filter's lines have no extension but match the .zip files. They name pacman first, yet
    // the target list is sorted.
    EXPECT_EQ(Texts(d->ListBoxGameList), (QStringList{"pacland.zip", "pacman.zip"}));
    ChooseFilter(*d, "None");
    QTest::mouseClick(d->BtAddAll, Qt::LeftButton);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"No rom applying the filter found. No Rom transfered to gamelist."}));
    // The filter "None" is still chosen and does not match this ROM: filters limit the "all"
    // buttons, not the list shown or a move of selected rows.
    Select(d->ListBoxRoms, "sub\\1942.zip");
    QTest::mouseClick(d->btAddToGameList, Qt::LeftButton);
    Select(d->ListBoxGameList, "pacland.zip");
    QTest::mouseClick(d->BtRemoveGame, Qt::LeftButton);
    EXPECT_EQ(Texts(d->ListBoxGameList), (QStringList{"pacman.zip", "sub\\1942.zip"}));
    EXPECT_EQ(Texts(d->ListBoxRoms), (QStringList{"galaga.zip", "pacland.zip"}));
    QTest::mouseClick(d->btOk, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const std::string cfg = project.path().string() + "\\MAME.LIST.CFG";
    EXPECT_EQ(project.Read("MAME.LIST.CFG.GAMELIST"), "pacman.zip\r\nsub\\1942.zip\r\n");
    // One extension per game, in the order of the game list, so the two files must stay in step
    // line by line.
    EXPECT_EQ(project.Read("MAME.LIST.CFG.EXTLIST"), "zip\r\nzip\r\n");
    EXPECT_EQ(ReadConfigValue(cfg, "GAMELIST"), cfg + ".GAMELIST");
    EXPECT_EQ(ReadConfigValue(cfg, "UseGameList"), "YES");
    // Saving a plain game list turns the enhanced list off, so one kind of list is in force at a
    // time.
    EXPECT_EQ(ReadConfigValue(cfg, "UseEnhanceList"), "NO");

    // Opening again shows the list written, the filter unchosen.
    auto again = Open(0);
    EXPECT_EQ(Texts(again->ListBoxGameList), (QStringList{"pacman.zip", "sub\\1942.zip"}));
    EXPECT_FALSE(again->Model().FilterActive());
}

TEST_F(GameListDlgTest, TheExcludeListHasItsOwnFileAndKey) {
    project.Write("MAME.LIST.CFG.EXCLUDELIST", "galaga.zip\r\n");
    auto d = Open(1);
    EXPECT_EQ(d->windowTitle(), "Exclude List Editor");
    EXPECT_TRUE(d->btOk->isHidden());
    EXPECT_EQ(Texts(d->ListBoxGameList), QStringList{"galaga.zip"});
    // The "[No Filter]" entry makes "remove all" take every row. The second click finds an empty
    // list and gives the same message as a filter without matches.
    ChooseFilter(*d, "[No Filter]");
    QTest::mouseClick(d->BtRemoveAll, Qt::LeftButton);
    EXPECT_EQ(d->ListBoxGameList->count(), 0);
    QTest::mouseClick(d->BtRemoveAll, Qt::LeftButton);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"No rom applying the filter found. No Rom deleted from gamelist."}));
    QTest::mouseClick(d->BtOkExclude, Qt::LeftButton);
    EXPECT_EQ(project.Read("MAME.LIST.CFG.EXCLUDELIST"), "");
    const std::string cfg = project.path().string() + "\\MAME.LIST.CFG";
    EXPECT_EQ(ReadConfigValue(cfg, "EXCLUDELIST"), cfg + ".EXCLUDELIST");
    EXPECT_FALSE(std::filesystem::exists(project / "MAME.LIST.CFG.GAMELIST"));
}

TEST_F(GameListDlgTest, AMissingRomFolderOpensNothingAndWritesNothing) {
    project.Write("MAME.LIST.CFG", "ROMDIR=C:\\NoSuchMame\r\nROMEXTENSION=zip\r\n");
    auto d = Open(0);
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Rom Directory defined in your screen does not exists!"}));
    // The file is compared whole, because a refused opening must not add keys to it either.
    EXPECT_EQ(project.Read("MAME.LIST.CFG"), "ROMDIR=C:\\NoSuchMame\r\nROMEXTENSION=zip\r\n");
}

TEST_F(GameListDlgTest, CancelWritesNothing) {
    auto d = Open(0);
    ChooseFilter(*d, "[No Filter]");
    QTest::mouseClick(d->BtAddAll, Qt::LeftButton);
    // Moves live in the dialog until Ok, so cancelling drops them and leaves no list file.
    QTest::mouseClick(d->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_FALSE(std::filesystem::exists(project / "MAME.LIST.CFG.GAMELIST"));
}

TEST_F(GameListDlgTest, TheConvertorWritesOneFilterPerSection) {
    // Holds the awkward cases: a blank line and a key=value line, which are both left out of the
    // filter, and a slash in a section name, which cannot be part of a file name and becomes a
    // dash.
    app.Write("metadata/genre.ini", "[Shooter]\r\n1942\r\nx=1\r\n\r\nxevious\r\n[Puzzle/Quiz]\r\ntetris\r\n");
    app.Write("metadata/series.ini", "[Pac]\r\npacman\r\n");
    NoPickers pickers;
    TInitConvertDialog d(prompts, pickers);
    d.AppDir = app.path().string();
    d.FormShow();
    // On opening, the folder box already suggests metadata while the list shows the program
    // folder, so it is empty until a folder is picked.
    EXPECT_EQ(d.EditFolder->text(), "metadata");
    EXPECT_EQ(d.FileListBox->count(), 0) << "the program folder holds no ini file";
    QTest::mouseClick(d.btConvert, Qt::LeftButton);
    EXPECT_EQ(prompts.messages.back(), "You must select some ini files!");
    pickers.folder = (app / "metadata").string();
    QTest::mouseClick(d.btFolder, Qt::LeftButton);
    ASSERT_EQ(Texts(d.FileListBox), (QStringList{"genre.ini", "series.ini"}));
    d.FileListBox->selectAll();
    QTest::mouseClick(d.btConvert, Qt::LeftButton);
    EXPECT_EQ(prompts.messages.back(), "Done!");
    // The name joins the ini file's name and the section, so equal sections in two ini files do
    // not overwrite each other.
    EXPECT_EQ(app.Read("projects/filters/(genre)[Shooter].fil"), "1942\r\nxevious\r\n");
    EXPECT_EQ(app.Read("projects/filters/(genre)[Puzzle-Quiz].fil"), "tetris\r\n");
    EXPECT_EQ(app.Read("projects/filters/(series)[Pac].fil"), "pacman\r\n");
    pickers.folder.reset();
    QTest::mouseClick(d.btFolder, Qt::LeftButton);
    // Cancelling empties the folder box but not the list, so the two can differ.
    EXPECT_EQ(d.EditFolder->text(), "");
    EXPECT_EQ(d.FileListBox->count(), 2) << "a cancelled picker keeps the listed folder";
}

} // namespace
} // namespace nivora::studio
