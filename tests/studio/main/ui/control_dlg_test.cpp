// The key editor offscreen, driven by key presses: the guided capture from "Start" to the file, held
// keys, keys that would press buttons, and the grid with the one-key dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "studio/main/ui/control_dlg.h"
#include "studio/main/ui/press_key_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

// Plays a user of the key editor with synthetic mouse and key events, then checks its widgets and
// the NivoraFe.key it writes in a temporary folder. A test writes its key file, if it needs one,
// before Open(), which points the dialog at the folder and shows it. From there one path is the
// guided capture, started by Button1 and saved by Button2, and the other is the grid on NewPage.
// Messages collect in prompts, while the one-key dialog is handed to press_key, which presses a
// key in it and returns its result.
class ControlDlgTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::TestApp(); }
    std::unique_ptr<TControlDlg> Open() {
        // Runs in place of a modal exec(), which would wait for a user. Without a press_key the
        // answer is Rejected, as if the user had cancelled. The cast is unchecked, so it holds
        // only while TPressKeyDlg is the one dialog this editor opens through the callback.
        auto dlg = std::make_unique<TControlDlg>(prompts, [this](QDialog& d) {
            ++press_dialogs;
            return press_key ? press_key(static_cast<TPressKeyDlg&>(d)) : int(QDialog::Rejected);
        });
        // The constructor is given no folder, so AppDir must be set before show() for the key file
        // to be found.
        dlg->AppDir = app.path().string();
        dlg->show();
        return dlg;
    }
    // Gives -1 for a name that is not in the grid. The search covers every column, which works
    // because names and numeric codes cannot be equal.
    int Row(TControlDlg& d, const char* name) {
        const auto items = d.ValueListEditor1->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? -1 : items.front()->row();
    }
    nivora::testing::TempDir app;
    testing::FakePrompts prompts;
    std::function<int(TPressKeyDlg&)> press_key;
    int press_dialogs = 0;
};

TEST_F(ControlDlgTest, TheKeysAToRTypedAtThePromptsWriteTheKeyFile) {
    auto d = Open();
    EXPECT_FALSE(d->ValueListEditor1->isEnabled()) << "no key file yet";
    EXPECT_EQ(d->LabelHint->text(), "For the First usage of NivoraKey use the old method");
    EXPECT_EQ(d->PageControl->currentWidget(), d->OldPage);
    EXPECT_FALSE(d->Button2->isEnabled());
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_FALSE(d->Button1->isEnabled());
    EXPECT_TRUE(d->LabelPush->isVisible());
    EXPECT_EQ(d->LabelPrompt->text(), "PLAYER1 BUTTON 1");
    EXPECT_EQ(d->LabelDescription->text(), "Add Game to Favorites or Mp3 to playList");
    // Qt::Key_A to Qt::Key_R are the consecutive values 65 to 82: 18 keys for 18 prompts. H is the
    // eighth, so by then A to G have answered seven prompts and UP is being asked.
    for (int key = Qt::Key_A; key <= Qt::Key_R; ++key) {
        if (key == Qt::Key_H) {
            EXPECT_EQ(d->LabelPrompt->text(), "UP / HAUT");
        }
        QTest::keyClick(d.get(), static_cast<Qt::Key>(key));
    }
    EXPECT_EQ(d->LabelPrompt->text(), "Completed!");
    EXPECT_FALSE(d->LabelPush->isVisible());
    ASSERT_TRUE(d->Button2->isEnabled());
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Prompts and file lines come in different orders. UP is asked before DOWN and gets 72 (H),
    // yet DOWN=73 is written first; FILTER_KEY=78 was likewise asked before the three custom keys
    // but follows them.
    EXPECT_EQ(app.Read("NivoraFe.key"),
              "PLAYER1_BT1=65\r\nPLAYER1_BT2=66\r\nPLAYER1_BT3=67\r\nPLAYER2_BT1=68\r\nPLAYER2_BT2=69\r\n"
              "PLAYER2_BT3=70\r\nESCAPE=71\r\nDOWN=73\r\nUP=72\r\nRIGHT=74\r\nLEFT=75\r\nPLAYER2_START=77\r\n"
              "PLAYER1_START=76\r\nCUSTOM_KEY1=79\r\nCUSTOM_KEY2=80\r\nCUSTOM_KEY3=81\r\nFILTER_KEY=78\r\n"
              "RANDOMRUN_KEY=82\r\n");
}

TEST_F(ControlDlgTest, AHeldKeyAnswersOnePromptAndButtonKeysAnswerToo) {
    auto d = Open();
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    // Held: one press, then the repeats the system sends, then the release.
    QTest::keyPress(d.get(), Qt::Key_Left);
    // The prompt is green while the key is down, which shows that the press was taken.
    EXPECT_EQ(d->LabelPrompt->palette().color(QPalette::Window), QColor(Qt::green));
    for (int i = 0; i < 3; ++i) {
        // QTest's key helpers do not mark events as auto-repeat, so these are built by hand with
        // the last argument true. Repeats arrive as release and press pairs; counting them would
        // move the capture three prompts too far.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(d.get(), &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(d.get(), &press);
    }
    QTest::keyRelease(d.get(), Qt::Key_Left);
    EXPECT_NE(d->LabelPrompt->palette().color(QPalette::Window), QColor(Qt::green));
    EXPECT_EQ(d->LabelPrompt->text(), "PLAYER1 BUTTON 2");
    // Space and Return on a focused button answer the prompt and press nothing.
    d->Button3->setFocus();
    // The keys go to the button itself, so the dialog has to take them before the button or
    // QDialog acts: Space would click it and Escape would close the window.
    QTest::keyClick(d->Button3, Qt::Key_Space);
    QTest::keyClick(d->Button3, Qt::Key_Return);
    QTest::keyClick(d->Button3, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->LabelPrompt->text(), "PLAYER2_BUTTON 2");
    // Step() counts from 1: Left, Space, Return and Escape answered four prompts, so the fifth is
    // being asked.
    EXPECT_EQ(d->Capture().Step(), 5);
    // Leaving before the end writes nothing.
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(std::filesystem::exists(app / "NivoraFe.key"));
}

TEST_F(ControlDlgTest, TheGridAssignsWarnsClearsAndKeepsLinesTheOldMethodDrops) {
    // DOWN and LEFT share 40 so that one assignment collides with two functions, and F11 is a name
    // the guided capture does not write.
    app.Write("NivoraFe.key", "UP=38\r\nDOWN=40\r\nLEFT=40\r\nRIGHT=39\r\nESCAPE=27\r\nF11=122\r\n");
    auto d = Open();
    ASSERT_TRUE(d->ValueListEditor1->isEnabled());
    ASSERT_EQ(d->ValueListEditor1->rowCount(), 6);
    d->PageControl->setCurrentWidget(d->NewPage);
    d->ValueListEditor1->setCurrentCell(Row(*d, "UP"), 1);
    EXPECT_EQ(d->LabelFunctionText->text(), "Move list selection up");
    d->ValueListEditor1->setCurrentCell(Row(*d, "F11"), 1);
    EXPECT_EQ(d->LabelFunctionText->text(), "Move list selection up") << "a name outside the table keeps it";

    // The file holds Windows virtual key codes, not Qt's values, so Down has to come out as 40.
    press_key = [](TPressKeyDlg& k) {
        QTest::keyClick(&k, Qt::Key_Down);
        return k.result();
    };
    // The double-click handler takes no row and works on the current cell, which was last left on
    // F11.
    d->ValueListEditor1->setCurrentCell(Row(*d, "UP"), 1);
    d->ValueListEditor1DblClick();
    EXPECT_EQ(press_dialogs, 1);
    ASSERT_EQ(prompts.messages.size(), 1u);
    // The warning lists the other functions that hold the code but does not block it: UP still
    // becomes 40.
    EXPECT_EQ(prompts.messages[0], "WARNING:Key already affected to at least one function :\n\rDOWN\n\rLEFT");
    EXPECT_EQ(d->ValueListEditor1->item(Row(*d, "UP"), 1)->text(), "40");

    // In the one-key dialog Escape is a key to assign, code 27, and does not cancel.
    press_key = [](TPressKeyDlg& k) {
        QTest::keyClick(&k, Qt::Key_Escape);
        return k.result();
    };
    d->ValueListEditor1->setCurrentCell(Row(*d, "RIGHT"), 1);
    d->ValueListEditor1DblClick();
    EXPECT_EQ(d->ValueListEditor1->item(Row(*d, "RIGHT"), 1)->text(), "27");
    EXPECT_EQ(prompts.messages.size(), 2u) << "27 is ESCAPE's";

    d->ValueListEditor1->setCurrentCell(Row(*d, "LEFT"), 1);
    QTest::mouseClick(d->ButtonClear, Qt::LeftButton);
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // Clearing stores 0 and keeps the line. Saving from the grid also keeps the order read from
    // the file, and F11 with it.
    EXPECT_EQ(app.Read("NivoraFe.key"), "UP=40\r\nDOWN=40\r\nLEFT=0\r\nRIGHT=27\r\nESCAPE=27\r\nF11=122\r\n");
}

TEST_F(ControlDlgTest, TypedCodesMustBeNumbersOfOneByte) {
    app.Write("NivoraFe.key", "UP=38\r\nDOWN=40\r\n");
    auto d = Open();
    d->PageControl->setCurrentWidget(d->NewPage);
    // Types into the cell's real editor, so its input rules apply. The QLineEdit exists only while
    // the cell is being edited, hence editItem() before the lookup. A failed ASSERT leaves the
    // lambda, not the test.
    auto type = [&](int row, const char* text) {
        d->ValueListEditor1->setCurrentCell(row, 1);
        d->ValueListEditor1->editItem(d->ValueListEditor1->item(row, 1));
        auto* edit = d->ValueListEditor1->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();  // the table commits the edit from its event queue
    };
    type(0, "7x9");
    EXPECT_EQ(d->ValueListEditor1->item(0, 1)->text(), "79") << "letters are not taken";
    type(1, "999");
    EXPECT_EQ(d->ValueListEditor1->item(1, 1)->text(), "40") << "above 255: the old code stays";
}

TEST_F(ControlDlgTest, AnUnwritableKeyFileIsReportedAndTheDialogStays) {
    auto d = Open();
    // Changed after Open(), so it affects just the save. The parent folder does not exist, so
    // creating the file fails whatever rights the test runs with.
    d->AppDir = (app.path() / "missing" / "folder").string();
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    // One click for each of the 18 prompts; the same key may answer them all.
    for (int i = 0; i < 18; ++i) QTest::keyClick(d.get(), Qt::Key_A);
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("NivoraFe.key"), std::string::npos);
    EXPECT_TRUE(d->isVisible());
}

} // namespace
} // namespace nivora::studio
