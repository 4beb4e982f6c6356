// The multi-emulator list editor and the per-game commands editor offscreen, driven by their buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "studio/main/rules/config_file.h"
#include "studio/main/ui/exception_dlg.h"
#include "studio/main/ui/game_details_dlg.h"
#include "studio/main/ui/layout_map_dlg.h"
#include "studio/main/ui/multi_emu_list_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

// Covers three editors that attach extra files to a screen: the multi-emulator list, the commands
// for single games and the layout map. Each test writes ROMs and configurations in temporary
// folders, calls Setup() and then FormShow(), works the buttons and reads the saved file.
// OnePicker supplies the origin screen's configuration, and a callback answers the game details
// dialog. Paths inside the configurations, such as roms\nes, are relative to the app folder.
class OnePicker final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override { return file; }
    std::optional<std::string> SelectFolder(const std::string&) override { return std::nullopt; }
    std::optional<std::string> file;
};

QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Holds no dialog: the three classes differ, so each test builds its own after SetUp() has made
// sure that the QApplication exists.
class ListEditorsTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::TestApp(); }
    nivora::testing::TempDir app;
    nivora::testing::TempDir project;
    testing::FakePrompts prompts;
    OnePicker pickers;
};

TEST_F(ListEditorsTest, MultiEmulatorListFromAnOriginScreen) {
    app.Write("roms/nes/zelda.nes", "");
    app.Write("roms/nes/a.b.zip", "");
    project.Write("NES.LIST.CFG", "ROMDIR=roms\\nes\r\n");
    // The key "a" is meant for a.b.zip: the title is looked up by the name up to the first dot.
    // Cutting at the last dot would give a.b and miss "Alpha".
    project.Write("NES.LIST.CFG.DICO", "zelda \"Zelda\"\r\na \"Alpha\"\r\n");
    project.Write("ALL.LIST.CFG", "");
    int details = 0;
    // Plays the user in the details dialog. The blanks around Link check that the new title is
    // trimmed before it is stored.
    TMultiEmuListDlg d(prompts, pickers, [&](QDialog& dlg) {
        ++details;
        static_cast<TGAMEDetailsDlg&>(dlg).EditEnhDescrption->setText("  Link ");
        return int(QDialog::Accepted);
    });
    d.Setup({"ALL.LIST.CFG", "ALL", project.path().string(), app.path().string()});
    d.FormShow();
    QTest::mouseClick(d.btModifyExtendlist, Qt::LeftButton);
    EXPECT_EQ(details, 0) << "an empty list: nothing to modify";
    const std::string origin = (project / "NES.LIST.CFG").string();
    pickers.file = origin;
    QTest::mouseClick(d.BtConfigOrigin, Qt::LeftButton);
    ASSERT_EQ(Texts(d.ListBoxGameDispo), (QStringList{"a.b.zip", "zelda.nes"}));
    d.ListBoxGameDispo->item(1)->setSelected(true);
    d.CheckBoxAddSmartText->setChecked(true);
    d.EditSmartTextToAdd->setText("NES");
    // BitBtn1 takes the selected zelda.nes and BitBtn3 the rest, so each game appears once, in the
    // order added. The smart text NES is put in brackets after each title.
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(d.BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Texts(d.ListBoxEnhancedList), (QStringList{"Zelda(NES)", "Alpha(NES)"}));
    d.CheckBoxSortMultiGameList->click();
    EXPECT_EQ(Texts(d.ListBoxEnhancedList), (QStringList{"Alpha(NES)", "Zelda(NES)"}));
    // Sorting has moved Zelda to row 1, so this is the entry that becomes Link.
    d.ListBoxEnhancedList->setCurrentRow(1);
    QTest::mouseClick(d.btModifyExtendlist, Qt::LeftButton);
    EXPECT_EQ(details, 1);
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    // Each line is title[:]origin configuration[/]futureuse[;]ROM file. The ROM keeps its full
    // file name, so a changed title does not lose the game.
    EXPECT_EQ(project.Read("ALL.LIST.CFG.MULTILIST"), "Alpha(NES)[:]" + origin + "[/]futureuse[;]a.b.zip\r\nLink[:]" + origin +
                                                          "[/]futureuse[;]zelda.nes\r\n");
    const std::string cfg = project.path().string() + "\\ALL.LIST.CFG";
    EXPECT_EQ(ReadConfigValue(cfg, "UseEnhanceList"), "YES");
    EXPECT_EQ(ReadConfigValue(cfg, "UseGameList"), "NO");
    // GAMELIST is the key that a plain game list uses too. The two flags above tell which kind of
    // file it points to.
    EXPECT_EQ(ReadConfigValue(cfg, "GAMELIST"), cfg + ".MULTILIST");

    // Another screen starts afresh.
    project.Write("OTHER.LIST.CFG", "");
    // The same dialog object is used again, so the games, origin and smart text of the first
    // screen must be cleared.
    d.Setup({"OTHER.LIST.CFG", "OTHER", project.path().string(), app.path().string()});
    d.FormShow();
    EXPECT_EQ(d.ListBoxEnhancedList->count(), 0);
    EXPECT_EQ(d.ListBoxGameDispo->count(), 0);
    EXPECT_TRUE(d.EditConfigOrigine->text().isEmpty());
    EXPECT_FALSE(d.CheckBoxAddSmartText->isChecked());
}

TEST_F(ListEditorsTest, PerGameCommands) {
    project.Write("S.LIST.CFG", "GAMELIST=" + (project / "S.LIST.CFG.GAMELIST").string() + "\r\n");
    project.Write("S.LIST.CFG.GAMELIST", "pacman.zip\r\ngalaga.zip\r\n");
    project.Write("S.LIST.CFG.Exception", "old=run old\r\n");
    TExceptionDlg d(prompts);
    d.Setup("S.LIST.CFG", "S", project.path().string(), app.path().string());
    d.FormShow();
    ASSERT_EQ(d.ComboBoxListGame->count(), 2);
    // Games are offered sorted and without extension, though the file lists pacman.zip first.
    EXPECT_EQ(d.ComboBoxListGame->itemText(0), "galaga");
    EXPECT_EQ(Texts(d.ListBoxCommand), QStringList{"old=run old"});
    // The blanks around the name are dropped before it is stored, as the saved line shows.
    d.ComboBoxListGame->setEditText("  pacman ");
    d.EditCmdLine->setText("calc");
    QTest::mouseClick(d.ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(d.ListBoxCommand->count(), 1) << "4 characters: not added";
    d.EditCmdLine->setText("C:\\emu\\nes.exe -rom pacman");
    QTest::mouseClick(d.ButtonAdd, Qt::LeftButton);
    // The file separates game and command with "=", so a name that holds one could not be read
    // back. Unlike the short command, this is refused with a message.
    d.ComboBoxListGame->setEditText("a=b");
    QTest::mouseClick(d.ButtonAdd, Qt::LeftButton);
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"A game name cannot hold \"=\"."}));
    // Row 0 is the entry loaded from the file, which leaves just the new pacman line to save.
    d.ListBoxCommand->setCurrentRow(0);
    QTest::mouseClick(d.ButtonDel, Qt::LeftButton);
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    EXPECT_EQ(project.Read("S.LIST.CFG.Exception"), "pacman=C:\\emu\\nes.exe -rom pacman\r\n");
    const std::string cfg = project.path().string() + "\\S.LIST.CFG";
    EXPECT_EQ(ReadConfigValue(cfg, "EXCEPTIONFILE"), cfg + ".Exception");
}

TEST_F(ListEditorsTest, LayoutMapAppliesAndResetWaitsForOk) {
    app.Write("roms/pacman.zip", "");
    app.Write("roms/galaga.zip", "");
    // The layout needs at least one subfolder, or FormShow() answers false, as the folder "flat"
    // shows at the end.
    app.MakeFolder("layout/arcade");
    app.Write("projects/filters/Pac.fil", "pac\r\n");
    project.Write("S.LIST.CFG", "TEMPLATEDIR=layout\r\nROMDIR=roms\r\nROMEXTENSION=zip\r\n");
    TLayoutMapDlg d(prompts);
    d.Setup({"S.LIST.CFG", "S", project.path().string(), app.path().string()});
    ASSERT_TRUE(d.FormShow());
    // A row is a ROM name and its sub layout in quotes. A ROM without a mapping gets its own name
    // as sub layout.
    EXPECT_EQ(d.Rows(), (std::vector<std::string>{"galaga \"galaga\"", "pacman \"pacman\""}));
    QTest::mouseClick(d.btApply, Qt::LeftButton);
    EXPECT_EQ(prompts.messages.back(), "Choose the sub layout to associate first.");
    // The filter's line "pac" picks pacman, so it need not be the whole name. Applying it selects
    // that row, and galaga stays unchanged.
    d.ComboBoxFilter->setCurrentText("Pac");
    QTest::mouseClick(d.btApplyFilter, Qt::LeftButton);
    // The brackets belong to the entry shown and are not written to the file.
    d.ComboBoxSubLayout->setCurrentText("[_Default_]");
    QTest::mouseClick(d.btApply, Qt::LeftButton);
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    EXPECT_EQ(project.Read("S.LIST.CFG.layoutmap"), "galaga \"galaga\"\r\npacman \"_Default_\"\r\n");
    // Shown again, the dialog reads the mapping back from the saved file.
    ASSERT_TRUE(d.FormShow());
    EXPECT_EQ(d.Rows()[1], "pacman \"_Default_\"");
    QTest::mouseClick(d.btReset, Qt::LeftButton);
    EXPECT_EQ(prompts.questions.back(), "Do you confirm you want reset the layout mapping?");
    EXPECT_EQ(d.Rows()[1], "pacman \"pacman\"");
    QTest::mouseClick(d.ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(project.Read("S.LIST.CFG.layoutmap"), "galaga \"galaga\"\r\npacman \"_Default_\"\r\n") << "kept until Ok";
    app.MakeFolder("flat");
    project.Write("S.LIST.CFG", "TEMPLATEDIR=flat\r\n");
    EXPECT_FALSE(d.FormShow());
}

} // namespace
} // namespace nivora::studio
