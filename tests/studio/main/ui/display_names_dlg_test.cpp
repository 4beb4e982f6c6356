// The display names editor offscreen, driven by its buttons.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "studio/main/rules/config_file.h"
#include "studio/main/ui/display_names_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

// Checks how the display names editor builds, edits and saves a table that gives each ROM a title.
// SetUp() puts one ROM in the app folder, and Open() writes a screen configuration that points
// there, then calls Setup() before FormShow(), which fills the grid. The tests then click the
// dialog's buttons and compare the saved table byte for byte. Where the configuration names no
// table, saving creates one beside it and records its path under DICTIONNARY.
class DisplayNamesDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::TestApp();
        app.Write("roms/pacman.zip", "");
    }
    std::string Cfg() const { return project.path().string() + "\\S.LIST.CFG"; }
    // The text in config follows the ROM keys, so each test can add a DICTIONNARY line or nothing.
    // Any table it names must already be written, since FormShow() reads it.
    void Open(const std::string& config) {
        project.Write("S.LIST.CFG", "ROMDIR=" + (app / "roms").string() + "\r\nROMEXTENSION=zip\r\n" + config);
        d.Setup({"S.LIST.CFG", "S", project.path().string(), app.path().string()});
        d.FormShow();
    }
    std::string Title(int row) const { return d.NameListEditor->item(row, 1)->text().toStdString(); }
    // Members are built in declaration order and before SetUp() runs, and a QWidget needs a
    // QApplication. This must therefore stay above d, as must prompts, which d is given.
    bool qt_ready = (testing::TestApp(), true);  // before the dialog below
    nivora::testing::TempDir app;
    nivora::testing::TempDir project;
    testing::FakePrompts prompts;
    TDisplayNamesDlg d{prompts};
};

TEST_F(DisplayNamesDlgTest, WithoutATableTheRomsAreListedAndSavedToANewOne) {
    Open("");
    ASSERT_EQ(d.NameListEditor->rowCount(), 1);
    // A name taken from the ROM folder carries a trailing space. Saving adds the separator, which
    // gives the two spaces in the file below.
    EXPECT_EQ(d.NameListEditor->item(0, 0)->text(), "pacman ");
    EXPECT_FALSE(d.NameListEditor->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(d.ButtonRefreshList->isHidden());
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(project.Read("S.LIST.CFG.DICO"), "pacman  \"pacman\"\r\n");
    EXPECT_EQ(ReadConfigValue(Cfg(), "DICTIONNARY"), Cfg() + ".DICO");
}

TEST_F(DisplayNamesDlgTest, AccentedTitlesSurviveASave) {
    // The table is in Windows-1252: byte E9 is é and byte 80 is the euro sign. In Latin-1 byte 80
    // is a control character, so the euro tells the two encodings apart.
    project.Write("names.dico", "1942 \"1942 (Revision B)\"\r\npokemon \"Pok\xE9mon \x80 Edition\"\r\n");
    Open("DICTIONNARY=" + (project / "names.dico").string() + "\r\n");
    ASSERT_EQ(d.NameListEditor->rowCount(), 2);
    EXPECT_EQ(Title(1), "Pokémon € Edition");
    d.NameListEditor->item(0, 1)->setText("Déjà vu=1");
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    EXPECT_EQ(project.Read("names.dico"), "1942 \"D\xE9j\xE0 vu=1\"\r\npokemon \"Pok\xE9mon \x80 Edition\"\r\n");
    // A table named by the configuration is rewritten in place, with no second one made.
    EXPECT_FALSE(std::filesystem::exists(project / "S.LIST.CFG.DICO"));
}

TEST_F(DisplayNamesDlgTest, RefreshAddsOnlyNewRomsAndCountsThem) {
    app.Write("roms/galaga.zip", "");
    // PACMAN and pacman.zip match regardless of case, so galaga is the one new ROM.
    project.Write("names.dico", "PACMAN \"Pac-Man\"\r\n");
    Open("DICTIONNARY=" + (project / "names.dico").string() + "\r\n");
    QTest::mouseClick(d.ButtonRefreshList, Qt::LeftButton);
    ASSERT_EQ(d.NameListEditor->rowCount(), 2);
    EXPECT_EQ(d.NameListEditor->item(1, 0)->text(), "galaga ");
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"1 new rom(s) added"}));
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    QTest::mouseClick(d.ButtonRefreshList, Qt::LeftButton);
    EXPECT_EQ(prompts.messages.size(), 1u) << "nothing new: no message";
    // The line read from the table keeps its case and single space; the added one has the two
    // spaces of a ROM from the folder.
    EXPECT_EQ(project.Read("names.dico"), "PACMAN \"Pac-Man\"\r\ngalaga  \"galaga\"\r\n");
}

TEST_F(DisplayNamesDlgTest, MatchingRemovingAndReplacing) {
    // Gives a title for pacman alone, so xevious keeps its ROM name as title.
    app.Write("metadata/fulllist.txt", "pacman   \"Pac-Man (US) [!]\"\r\n");
    app.Write("roms/xevious.zip", "");
    Open("");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(Title(0), "Pac-Man (US) [!]");
    EXPECT_EQ(Title(1), "xevious");
    QTest::mouseClick(d.btPerformRemove, Qt::LeftButton);  // "[" by default
    EXPECT_EQ(Title(0), "Pac-Man (US) ");
    // EditReplace holds the text to look for, matched without regard to case. With "(US)" gone,
    // the spaces on both sides of it remain, hence the two at the end.
    d.EditReplace->setText("(us)");
    QTest::mouseClick(d.btPerformReplace, Qt::LeftButton);
    EXPECT_EQ(Title(0), "Pac-Man  ");
    EXPECT_TRUE(d.Gauge->isHidden());
}

TEST_F(DisplayNamesDlgTest, SelectionScreensAndMissingFolders) {
    // Written by hand because Open() would put in a ROM folder that exists.
    project.Write("S.LIST.CFG", "IsSelectionScreen=YES\r\nROMDIR=C:\\Nowhere\r\n");
    d.Setup({"S.LIST.CFG", "S", project.path().string(), app.path().string()});
    d.FormShow();
    EXPECT_TRUE(d.ButtonRefreshList->isHidden());
    EXPECT_EQ(prompts.messages,
              (std::vector<std::string>{"Rom Directory specified for your screen does not exist. Go to properties and change it"}));
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(prompts.messages.back(), "No Game in List!");
}

} // namespace
} // namespace nivora::studio
