// The hardware manager window offscreen, with message boxes and pickers answered by the test and the
// boards recorded (or simulated, for the light-script player).
#include "studio/hardware/ui/led_wiz_dlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <thread>

#include "platform/files/files.h"
#include "platform/ledwiz/simulated_boards.h"
#include "studio/hardware/rules/board_library_calls.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/recording_led_calls.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using nivora::testing::TempDir;
using Lines = std::vector<std::string>;

// Answers the file and folder dialogs from its two fields. An empty optional stands for a dialog
// the user cancelled, which is also the state a test starts with.
class FakePickers final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string&, const std::string& filter) override {
        // Kept so that a test can check which file types the window offered.
        filters.push_back(filter);
        return file;
    }
    std::optional<std::string> SelectFolder(const std::string&) override { return folder; }
    std::optional<std::string> file;
    std::optional<std::string> folder;
    Lines filters;
};

std::string Fixture(const char* name) { return std::string(NIVORA_FIXTURES) + "/hardware/" + name; }

// Gives each test its own program folder and LED folder, plus scripted answers and recorded
// boards. The windows are locals of the tests, so they are gone before the members they refer to.
class LedWizDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is created.
        studio::testing::TestApp();
        app_ = tmp_.MakeFolder("app").string();
        leds_ = tmp_.MakeFolder("leds").string();
    }

    // The window over recording boards (the recorder stays owned by the test).
    std::unique_ptr<TLedWizDlg> Make() {
        // The window asks this function for its board calls and owns what it gets. A thin
        // forwarder is handed over, so the recording in boards_ can still be read after the window
        // has released its object.
        auto dlg = std::make_unique<TLedWizDlg>(prompts_, pickers_, app_, nullptr, [this] {
            struct Forward final : LedWizCalls {
                explicit Forward(testing::RecordingLedCalls& r) : r_(r) {}
                int Init(std::uint8_t id) override { return r_.Init(id); }
                void PB(std::uint8_t id, int o, int v) override { r_.PB(id, o, v); }
                void SB(std::uint8_t id, int o) override { r_.SB(id, o); }
                void Pulse(std::uint8_t id, int s) override { r_.Pulse(id, s); }
                void Apply() override { r_.Apply(); }
                void PBClear() override { r_.PBClear(); }
                void SBClear() override { r_.SBClear(); }
                void SBA(std::uint8_t id, std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, int p) override {
                    r_.SBA(id, a, b, c, d, p);
                }
                void PBA(std::uint8_t id, const std::array<std::uint8_t, 32>& l) override { r_.PBA(id, l); }
                void FreeAll() override { r_.FreeAll(); }
                testing::RecordingLedCalls& r_;
            };
            return std::unique_ptr<LedWizCalls>(new Forward(boards_));
        });
        return dlg;
    }

    // Sets the LED folder through the window's own button handler, so everything that follows a
    // choice by the user happens here as well.
    void WithFolder(TLedWizDlg& dlg) {
        pickers_.folder = leds_;
        dlg.Button3Click();
    }

    TempDir tmp_;
    std::string app_;
    std::string leds_;
    studio::testing::FakePrompts prompts_;
    FakePickers pickers_;
    // Only board 1 answers; tests that need a missing board pick another number.
    testing::RecordingLedCalls boards_{{1}};
};

TEST_F(LedWizDlgTest, FirstOpeningShowsEmptyFieldsAndClosingWritesTwoEmptyLines) {
    auto dlg = Make();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "NivoraFE Hardware Manager");
    ASSERT_EQ(dlg->PageControl->count(), 5);
    EXPECT_EQ(dlg->PageControl->tabText(4).toStdString(), "GP49-Wiz Game Settings");
    EXPECT_TRUE(dlg->EditLedWizFolder->text().isEmpty());
    EXPECT_TRUE(dlg->EditMame->text().isEmpty());
    // Closing the window is what writes the settings, even if nothing was changed.
    dlg->reject();
    EXPECT_EQ(tmp_.Read("app/lumatrek.wizcfg"), "\r\n\r\n");
}

TEST_F(LedWizDlgTest, CancelledFolderBrowserKeepsTheFolder) {
    auto dlg = Make();
    WithFolder(*dlg);
    // From here on the folder dialog reports that it was cancelled.
    pickers_.folder.reset();
    dlg->Button3Click();
    EXPECT_EQ(dlg->LedWizFolder, leds_);
    dlg->reject();
    EXPECT_EQ(tmp_.Read("app/lumatrek.wizcfg"), leds_ + "\r\n\r\n");
    // A second window reads the file the first one wrote, which shows that the folder lasts beyond
    // one session.
    auto again = Make();
    EXPECT_EQ(again->EditLedWizFolder->text().toStdString(), leds_);
}

// A stand-in MAME that prints FIXTURE's listing and exits with CODE.
std::string StandInMame(const TempDir& tmp, const char* fixture, int code) {
    // Arguments are ignored and the fixture is printed as it is, so the exit code is the one thing
    // that separates a good run from a failed one.
    const auto path = tmp.Write("mame/mame", "#!/bin/sh\ncat '" + Fixture(fixture) + "'\nexit " + std::to_string(code) + "\n");
    ::chmod(path.c_str(), 0755);
    return path.string();
}

void WaitForListing(TLedWizDlg& dlg) {
    // No event loop runs here, so the timer's handler is called by hand to move the job on. The
    // loop ends after roughly ten seconds at the latest.
    for (int i = 0; i < 2000 && dlg.XmlJob.state() == XmlListingJob::State::Running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        dlg.XmlTimerTick();
    }
}

TEST_F(LedWizDlgTest, ChoosingMameMakesTheListingBesideItAndEnablesGeneration) {
    auto dlg = Make();
    pickers_.file = StandInMame(tmp_, "listing_machines.xml", 0);
    dlg->Button4Click();
    EXPECT_EQ(pickers_.filters.back(), "Programs|*");
    // The temporary folder is writable, so the listing goes beside the program and not into the
    // user's data folder.
    EXPECT_EQ(dlg->XmlFile, (tmp_ / "mame/").string() + "NivoraMame.Xml");
    WaitForListing(*dlg);
    ASSERT_EQ(dlg->XmlJob.state(), XmlListingJob::State::Succeeded);
    EXPECT_EQ(prompts_.messages.back(), "Process completed. You are now ready to configure your LED-Wiz");
    EXPECT_FALSE(tmp_.Read("mame/NivoraMame.Xml").empty());
    EXPECT_FALSE(dlg->LabelPleaseWait->isVisible());
}

TEST_F(LedWizDlgTest, FailingMameKeepsTheOldListing) {
    tmp_.Write("mame/NivoraMame.Xml", "old");
    auto dlg = Make();
    // The program prints a complete listing and still ends with code 2, so the code must outweigh
    // the output.
    pickers_.file = StandInMame(tmp_, "listing_machines.xml", 2);
    dlg->Button4Click();
    WaitForListing(*dlg);
    EXPECT_EQ(dlg->XmlJob.state(), XmlListingJob::State::Failed);
    EXPECT_NE(prompts_.messages.back().find("exit code 2"), std::string::npos) << prompts_.messages.back();
    EXPECT_EQ(tmp_.Read("mame/NivoraMame.Xml"), "old");
}

TEST_F(LedWizDlgTest, ViewingAPortMapSendsNothingAndMarksNothing) {
    // Two lines only, one of them with a control missing from the window's list. The test follows
    // that name through showing and saving.
    tmp_.Write("leds/LedWiz1.conf", "1/1:PLAYER 1 START,20;5\r\n1/2:PLAYER 5 START,30;5\r\n");
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(1);
    EXPECT_EQ(dlg->PortCombos[0]->currentText().toStdString(), "PLAYER 1 START");
    EXPECT_EQ(dlg->PortLevels[0]->value(), 20);
    EXPECT_EQ(dlg->PortCombos[1]->currentIndex(), -1); // a name the list does not know
    EXPECT_EQ(dlg->TrackBar1->value(), 5);
    // Filling the widgets from a file makes them emit change signals like a user's edit would.
    // Those must neither mark the map as changed nor reach the boards.
    EXPECT_FALSE(dlg->PortMapDirty);
    EXPECT_TRUE(boards_.calls().empty());
    // Saving keeps the unknown name.
    prompts_.answers = {true, true};
    dlg->btSaveHDWClick();
    const auto lines = files::ReadLines(leds_ + "/LedWiz1.conf");
    ASSERT_TRUE(lines);
    // Saving always writes all 32 outputs. The rows the short file lacked get the default control
    // and level, but the pulse 5 of the loaded map.
    ASSERT_EQ(lines->size(), 32u);
    EXPECT_EQ((*lines)[1], "1/2:PLAYER 5 START,30;5");
    EXPECT_EQ((*lines)[31], "1/32:<Nothing>,48;5");
}

TEST_F(LedWizDlgTest, ALevelChangeIsSentAndSavedWithoutAQuestionOnLeavingThePage) {
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(1);
    // Index 4 is output 5, which is why the expected calls and the saved line both say 5.
    dlg->PortLevels[4]->setValue(12);
    EXPECT_TRUE(dlg->PortMapDirty);
    // The level goes out before the output is switched on, and APPLY closes the group.
    EXPECT_EQ(boards_.calls(), (Lines{"PB f0 5 12", "SB f0 5", "APPLY"}));
    prompts_.messages.clear();
    // Leaving the page is itself the trigger for saving a changed map.
    dlg->PageControl->setCurrentIndex(0);
    EXPECT_EQ(prompts_.messages, Lines{"Setting Saved for  :LedWiz1"});
    EXPECT_TRUE(prompts_.questions.empty());
    EXPECT_EQ((*files::ReadLines(leds_ + "/LedWiz1.conf"))[4], "1/5:<Nothing>,12;2");
    dlg->PageControl->setCurrentIndex(2);
    // The map counts as unchanged after the first save, so another change of page must not save it
    // again.
    EXPECT_EQ(std::count(prompts_.messages.begin(), prompts_.messages.end(), "Setting Saved for  :LedWiz1"), 1);
}

TEST_F(LedWizDlgTest, WithoutALedFolderSaveRefusesAndSaysWhy) {
    auto dlg = Make();
    dlg->PageControl->setCurrentIndex(1);
    EXPECT_FALSE(dlg->btSaveHDW->isEnabled());
    // Editing is still possible without a folder and still marks the map, so leaving the page
    // below has something to save.
    dlg->PortLevels[0]->setValue(3);
    prompts_.messages.clear();
    dlg->PageControl->setCurrentIndex(0);
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_NE(prompts_.messages[0].find("no LED-Wiz folder"), std::string::npos) << prompts_.messages[0];
    EXPECT_TRUE(dlg->PortMapDirty); // nothing was saved
    // Without a folder the file must not end up in the program's own folder.
    EXPECT_TRUE(files::ListFolder(app_, "*.conf", files::EntryKind::File).empty());
    dlg->PageControl->setCurrentIndex(2);
    prompts_.messages.clear();
    // The game page saves through a different handler, which has to refuse for the same reason.
    dlg->btsavegamecfgClick();
    ASSERT_EQ(prompts_.messages.size(), 1u);
    EXPECT_NE(prompts_.messages[0].find("no LED-Wiz folder"), std::string::npos);
}

TEST_F(LedWizDlgTest, ChoosingAnotherBoardSavesTheChangedOneAndShowsTheNewMap) {
    tmp_.Write("leds/LedWiz2.conf", "2/3:PLAYER 2 COIN,10;4\r\n");
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(1);
    dlg->PortCombos[0]->setCurrentIndex(9); // PLAYER 1 START
    ASSERT_TRUE(dlg->PortMapDirty);
    prompts_.messages.clear();
    // Index 1 is board 2. The old map must be written before the new one is loaded, as both use
    // the same widgets and the edit would otherwise be lost or saved under the wrong board.
    dlg->ComboBoxLedwiz->setCurrentIndex(1);
    EXPECT_EQ(prompts_.messages, Lines{"Setting Saved for  :LedWiz1"});
    EXPECT_EQ((*files::ReadLines(leds_ + "/LedWiz1.conf"))[0], "1/1:PLAYER 1 START,48;2");
    EXPECT_EQ(dlg->CurrentDevice, 1);
    // The second board's file names output 3 alone, so output 1 must fall back to the first entry
    // and not keep what board 1 showed.
    EXPECT_EQ(dlg->PortCombos[0]->currentIndex(), 0);
    EXPECT_EQ(dlg->PortCombos[2]->currentText().toStdString(), "PLAYER 2 COIN");
    EXPECT_FALSE(dlg->PortMapDirty);
}

TEST_F(LedWizDlgTest, BoardTestRunsOnTheWorkerAndStops) {
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(1);
    // The test runs on a worker thread, since it holds the lights on for ten seconds and the
    // window must stay usable.
    dlg->ButtonTestSelectedClick();
    EXPECT_TRUE(dlg->WorkerRunning());
    EXPECT_TRUE(dlg->ButtonStopTest->isEnabled());
    EXPECT_FALSE(dlg->ButtonTestSelected->isEnabled());
    // Stopping cuts that hold short; the recording must still end with FreeAll.
    dlg->ButtonStopTestClick();
    dlg->WaitForWorker();
    EXPECT_FALSE(dlg->WorkerRunning());
    const auto calls = boards_.calls();
    EXPECT_EQ(calls.front(), "Init f0");
    EXPECT_EQ(calls.back(), "FreeAll");
    // A board that does not answer.
    dlg->ComboBoxLedwiz->setCurrentIndex(3);
    // Index 3 is board 4, which the recorder does not answer for, so the user is told and no
    // lights are tested.
    dlg->ButtonTestSelectedClick();
    dlg->WaitForWorker();
    EXPECT_EQ(prompts_.messages.back(), "LedWizard #4 can not be initialised!");
}

// Writes maps for two boards. PLAYER 1 START sits on three outputs across both, each with its own
// level, and PLAYER 3 COIN is wired nowhere.
void Wire(const TempDir& tmp) {
    tmp.Write("leds/LedWiz1.conf",
              "1/1:PLAYER 1 START,48;2\r\n1/2:PLAYER 1 START,20;2\r\n1/3:PLAYER 1 COIN,30;2\r\n"
              "1/4:PLAYER 1 JOYUP,48;2\r\n1/5:PLAYER 1 JOYUPLEFT,48;2\r\n1/6:PLAYER 2 COIN,48;2\r\n");
    tmp.Write("leds/LedWiz2.conf", "2/1:PLAYER 1 START,10;2\r\n");
}

// Finds a control's check box by its exact caption. The result is null for an unknown caption, and
// the callers use it without asking, so the names in the tests must match.
QCheckBox* Box(TLedWizDlg& dlg, const char* name) {
    for (auto* box : dlg.ControlBoxes)
        if (box->text() == name) return box;
    return nullptr;
}

TEST_F(LedWizDlgTest, GamePageBuildsLinesFromEveryBoardsMap) {
    Wire(tmp_);
    // Board 9, output 9 appears in neither map, so these lines can be told apart from rebuilt
    // ones.
    tmp_.Write("leds/zaxxon.led", "PLAYER 2 COIN/PB:9,9;1\r\nPLAYER 2 COIN/SB:9,9\r\n");
    tmp_.Write("leds/Alpha.led", "");
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(2);
    // _Default leads the list though no file of that name exists; the others follow in an order
    // that ignores case.
    EXPECT_EQ(dlg->GameListNames(), (Lines{"_Default", "Alpha", "zaxxon"}));
    EXPECT_TRUE(Box(*dlg, "PLAYER 1 JOYUP")->isEnabled());
    // A control without any wired output cannot be chosen.
    EXPECT_FALSE(Box(*dlg, "PLAYER 3 COIN")->isEnabled());
    Box(*dlg, "PLAYER 1 START")->setChecked(true);
    // Each wired output gives two lines, PB with board, output and level, then SB with board and
    // output. Outputs of board 1 come before those of board 2.
    EXPECT_EQ(dlg->ListBoxGameCfg, (Lines{"PLAYER 1 START/PB:1,1;48", "PLAYER 1 START/SB:1,1", "PLAYER 1 START/PB:1,2;20",
                                          "PLAYER 1 START/SB:1,2", "PLAYER 1 START/PB:2,1;10", "PLAYER 1 START/SB:2,1"}));
    // Reading a game back rebuilds its controls' lines from today's maps.
    dlg->ListBoxGameList->setCurrentRow(2);
    dlg->ListBoxGameListClick();
    EXPECT_EQ(dlg->CurrentGame, "zaxxon");
    EXPECT_FALSE(Box(*dlg, "PLAYER 1 START")->isChecked());
    // Only the control's name is taken from the file: 9,9 has become 1,6, where the maps have
    // PLAYER 2 COIN now.
    EXPECT_EQ(dlg->ListBoxGameCfg, (Lines{"PLAYER 2 COIN/PB:1,6;48", "PLAYER 2 COIN/SB:1,6"}));
    // Saving the same lines to three selected games, "Done!" once.
    dlg->ListBoxGameList->item(0)->setSelected(true);
    // Row 2 is still selected from before, so three games receive the same lines.
    dlg->ListBoxGameList->item(1)->setSelected(true);
    prompts_.messages.clear();
    dlg->btsavegamecfgClick();
    EXPECT_EQ(prompts_.messages, Lines{"Done!"});
    EXPECT_EQ(tmp_.Read("leds/_Default.led"), "PLAYER 2 COIN/PB:1,6;48\r\nPLAYER 2 COIN/SB:1,6\r\n");
    EXPECT_EQ(tmp_.Read("leds/Alpha.led"), tmp_.Read("leds/_Default.led"));
    EXPECT_EQ(tmp_.Read("leds/zaxxon.led"), tmp_.Read("leds/_Default.led"));
}

TEST_F(LedWizDlgTest, UserGameListKeepsDefaultFirstAndUnsafeNamesAreNotSaved) {
    Wire(tmp_);
    // The ending ".zip" is dropped whatever its case. The second name climbs out of the folder and
    // is there to be refused.
    tmp_.Write("user.GAMELIST", "gamea.zip\r\n../../etc/x\r\nGameB.ZIP\r\n");
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(2);
    pickers_.file = (tmp_ / "user.GAMELIST").string();
    dlg->btLoadGameClick();
    // The refused name is still listed; it is held back at saving, not at loading.
    EXPECT_EQ(dlg->GameListNames(), (Lines{"_Default", "../../etc/x", "gamea", "GameB"}));
    dlg->ListBoxGameList->selectAll();
    dlg->btsavegamecfgClick();
    // The refusal is the message before the last one, as the save goes on and reports its end
    // afterwards.
    EXPECT_NE(prompts_.messages[prompts_.messages.size() - 2].find("../../etc/x"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(tmp_ / "etc"));
    // One refused name does not keep the other selected games from being written.
    EXPECT_TRUE(std::filesystem::exists(tmp_ / "leds/gamea.led"));
}

TEST_F(LedWizDlgTest, GameRowsAlternateColoursAndShowTitlesOnRequest) {
    Wire(tmp_);
    tmp_.Write("leds/gamea.led", "");
    tmp_.Write("leds/gameb.led", "");
    // One line holds a game's short name and its title in quotes. gameb is left out to show what
    // happens without a title.
    tmp_.Write("app/metadata/fulllist.txt", "gamea \"Game A\"\r\n");
    auto dlg = Make();
    WithFolder(*dlg);
    dlg->PageControl->setCurrentIndex(2);
    ASSERT_EQ(dlg->ListBoxGameList->count(), 3);
    EXPECT_EQ(dlg->ListBoxGameList->item(0)->background().color(), QColor(255, 255, 255));
    // Every second row has the pale background, counted by position and not by name.
    EXPECT_EQ(dlg->ListBoxGameList->item(1)->background().color(), QColor(255, 255, 208));
    EXPECT_EQ(dlg->ListBoxGameList->item(1)->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(dlg->ListBoxGameList->item(1)->text().toStdString(), "gamea");
    dlg->CheckBoxRomToTitle->setChecked(true);
    // In Qt, setChecked() emits toggled() but not clicked(), so the test calls the click handler
    // itself.
    dlg->CheckBoxRomToTitleClick();
    EXPECT_EQ(dlg->ListBoxGameList->item(1)->text().toStdString(), "Game A");
    // Without a known title the short name stays, so no row turns blank.
    EXPECT_EQ(dlg->ListBoxGameList->item(2)->text().toStdString(), "gameb");
}

TEST_F(LedWizDlgTest, AutogenerationWritesEveryGamesFileAndListsThem) {
    Wire(tmp_);
    tmp_.Write("mame/NivoraMame.Xml", *files::ReadWholeFile(Fixture("listing_input_attributes.xml")));
    // With both paths in the settings file the window finds the listing when it opens, and no
    // dialog is needed.
    tmp_.Write("app/lumatrek.wizcfg", leds_ + "\r\n" + (tmp_ / "mame/mame").string() + "\r\n");
    auto dlg = Make();
    dlg->PageControl->setCurrentIndex(2);
    ASSERT_TRUE(dlg->BtMameXml->isEnabled());
    dlg->BtMameXmlClick();
    EXPECT_EQ(prompts_.messages.back(),
              "All Settings for game have been done! You can use as is or if you need modify for some game.");
    EXPECT_EQ(dlg->GameListNames(), (Lines{"_Default", "galaxy", "pong2", "quiz"}));
    // Coins of both players come first, then the stick's directions, so the output numbers run 3,
    // 6, 4, 5. Lines appear only for controls wired in a map; a direction such as JOYDOWN, wired
    // nowhere, leaves no trace.
    EXPECT_EQ(tmp_.Read("leds/galaxy.led"),
              "PLAYER 1 COIN/PB:1,3;30\r\nPLAYER 1 COIN/SB:1,3\r\nPLAYER 2 COIN/PB:1,6;48\r\nPLAYER 2 COIN/SB:1,6\r\n"
              "PLAYER 1 JOYUP/PB:1,4;48\r\nPLAYER 1 JOYUP/SB:1,4\r\nPLAYER 1 JOYUPLEFT/PB:1,5;48\r\n"
              "PLAYER 1 JOYUPLEFT/SB:1,5\r\n");
    EXPECT_EQ(tmp_.Read("leds/pong2.led"), "PLAYER 1 COIN/PB:1,3;30\r\nPLAYER 1 COIN/SB:1,3\r\n");
}

TEST_F(LedWizDlgTest, ScriptEditorButtonsAndTheTwoPages) {
    auto dlg = Make();
    dlg->btAddPBAClick();
    dlg->ButtonFADEClick();
    dlg->StateBoxes[0]->setChecked(true);
    // Boxes 0 and 31 are the outer bits of the first and last bank, giving 1 and 128 in the SBA
    // line below.
    dlg->StateBoxes[31]->setChecked(true);
    dlg->TrackBar33->setValue(7);
    // The list counts from 0, so index 15 writes board 16.
    dlg->ComboBoxDeviceNumber->setCurrentIndex(15);
    dlg->btAddSBAClick();
    dlg->SpinWait->setValue(0);
    dlg->btAddWaitClick();
    const auto lines = dlg->ScriptLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 12), "PBA:1,48,48,");
    EXPECT_EQ(lines[1].substr(0, 4), "FAD:");
    EXPECT_EQ(lines[2], "SBA:16,1,0,0,128,7");
    EXPECT_EQ(lines[3], "WAIT:0");
    // The newest line is the selected one.
    EXPECT_EQ(dlg->ListBoxSequence->currentRow(), 3);
    // Edits on the "Editor" page are dropped unless applied.
    dlg->ScriptPages->setCurrentIndex(1);
    // Loading the text into the editor must not count as an edit; the button turns on only with
    // the change below.
    EXPECT_FALSE(dlg->BtChange->isEnabled());
    dlg->MemoEditor->setPlainText("WAIT:5");
    EXPECT_TRUE(dlg->BtChange->isEnabled());
    // Going to the other page and back loads the editor from the list again, which discards
    // "WAIT:5".
    dlg->ScriptPages->setCurrentIndex(0);
    dlg->ScriptPages->setCurrentIndex(1);
    EXPECT_EQ(nivora::files::SplitLines(dlg->MemoEditor->toPlainText().toStdString()), lines);
    dlg->MemoEditor->setPlainText("// mine\nWAIT:5");
    // Applying is the only way here for editor text to reach the list. It replaces all four lines
    // and keeps the comment line.
    dlg->BtChangeClick();
    EXPECT_EQ(dlg->ScriptLines(), (Lines{"// mine", "WAIT:5"}));
    // Saving appends ".seq" unless the name holds it.
    dlg->save_file = [&](const std::string&, const std::string&) { return std::optional<std::string>((tmp_ / "show").string()); };
    // The chosen name has no ending, so ".seq" is added, and the editor's line breaks become CR LF
    // in the file.
    dlg->btSaveAnimClick();
    EXPECT_EQ(tmp_.Read("show.seq"), "// mine\r\nWAIT:5\r\n");
}

TEST_F(LedWizDlgTest, TestAnimRefusesABadLineWithItsNumberAndSendsNothing) {
    auto dlg = Make();
    // The first two lines are valid on purpose. The whole script is checked before the boards are
    // touched, so they must not be played either.
    dlg->SetScriptLines({"WAIT:10", "SBA:1,0,0,0,0,2", "WAIT:-4"});
    dlg->BtTestClick();
    EXPECT_FALSE(dlg->WorkerRunning());
    EXPECT_EQ(prompts_.messages.back().rfind("Line 3: WAIT value \"-4\"", 0), 0u) << prompts_.messages.back();
    // Not even Init was called.
    EXPECT_TRUE(boards_.calls().empty());
    dlg->SetScriptLines({"SBA:17,0,0,0,0,2"});
    dlg->BtTestClick();
    EXPECT_NE(prompts_.messages.back().find("board number 17"), std::string::npos);
}

TEST_F(LedWizDlgTest, TestAnimPlaysOnTheWorkerAndStopEndsALongWait) {
    auto dlg = Make();
    // The middle wait would last more than 27 hours. If the run ends, Stop ended it, and the third
    // line must never be sent.
    dlg->SetScriptLines({"SBA:1,3,0,0,0,2", "WAIT:99999999", "SBA:1,0,0,0,0,2"});
    dlg->BtTestClick();
    ASSERT_TRUE(dlg->WorkerRunning());
    EXPECT_TRUE(dlg->BtStopAnim->isEnabled());
    // The window keeps answering while the script waits; the selection follows the play.
    for (int i = 0; i < 5000 && dlg->ListBoxSequence->currentRow() != 1; ++i) {
        // The worker's progress reaches the list through Qt's event queue, so events have to be
        // handled here for the selection to move. The loop is limited to 5000 rounds in case it
        // never does.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(dlg->ListBoxSequence->currentRow(), 1);
    dlg->BtStopAnimClick();
    dlg->WaitForWorker();
    // The end of the run is also announced through the queue; handling it turns the test button
    // back on.
    QCoreApplication::processEvents();
    const auto calls = boards_.calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SBA f0 3,0,0,0 2"), 1);
    // All outputs off is what the line after the wait would send, so a count of zero proves the
    // script did not run on.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SBA f0 0,0,0,0 2"), 0);
    EXPECT_EQ(calls.back(), "FreeAll");
    EXPECT_TRUE(dlg->BtTest->isEnabled());
}

TEST_F(LedWizDlgTest, RealTimePreviewSendsEveryChangedStateBox) {
    auto dlg = Make();
    dlg->CheckBoxTestRealTimePreview->setChecked(true);
    dlg->CheckBoxTestRealTimePreviewClick();
    // The button for a single test is off while the preview sends each change by itself.
    EXPECT_FALSE(dlg->ButtonSimpleTest->isEnabled());
    dlg->BtInvertClick();
    const auto calls = boards_.calls();
    // Inverting flips 32 boxes, and each flip is a complete send of its own that ends with
    // FreeAll.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FreeAll"), 32);
    // The entry before the final FreeAll is the last SBA, by which time all 32 boxes are on: 255
    // in each bank.
    EXPECT_EQ(calls[calls.size() - 2], "SBA f0 255,255,255,255 2");
}

TEST_F(LedWizDlgTest, GpWizModesGoToTheProgramFolder) {
    tmp_.Write("mame/NivoraMame.Xml", *files::ReadWholeFile(Fixture("listing_machines.xml")));
    // The LED folder line is left empty; this page works from the MAME path alone and writes to
    // the program folder.
    tmp_.Write("app/lumatrek.wizcfg", "\r\n" + (tmp_ / "mame/mame").string() + "\r\n");
    auto dlg = Make();
    dlg->PageControl->setCurrentIndex(4);
    ASSERT_TRUE(dlg->btGenerateGPWiz->isEnabled());
    dlg->RadioWilliams->setChecked(true);
    dlg->btGenerateGPWizClick();
    EXPECT_EQ(tmp_.Read("app/control.gpwiz"), "pacland=16\r\nrobotron=13\r\ntempest=13\r\nvert=17\r\n");
    // Generating has just written the file, so there is nothing to save until the text is edited.
    EXPECT_FALSE(dlg->btSaveGPWIZ->isEnabled());
    dlg->MemoGPWiz->setPlainText("pacland=3");
    EXPECT_TRUE(dlg->btSaveGPWIZ->isEnabled());
    // The first question is answered with no: the file is not written and the button stays on, so
    // the edit can still be saved.
    prompts_.answers = {false};
    dlg->btSaveGPWIZClick();
    EXPECT_TRUE(dlg->btSaveGPWIZ->isEnabled());
    // No scripted answer is left for this second click, and the save goes through.
    dlg->btSaveGPWIZClick();
    EXPECT_EQ(tmp_.Read("app/control.gpwiz"), "pacland=3\r\n");
}

TEST_F(LedWizDlgTest, SimulatedBoardsShowTheScriptsEnd) {
    auto link = std::make_unique<ledwiz::SimulatedBoards>(std::vector<int>{1}, tmp_ / "led.log");
    // The reference is taken before the object moves into the library and stays valid, as moving a
    // unique_ptr does not move what it points to.
    ledwiz::SimulatedBoards& boards = *link;
    auto library = std::make_unique<ledwiz::LedWiz>(std::move(link), ledwiz::LedWizOptions{.report_pace = {}});
    ledwiz::LedWiz* raw = library.get();
    // A lambda that held the unique_ptr directly could not be copied, hence the shared holder
    // around it. The library can be moved out only once, so the factory serves a single request.
    auto owned = std::make_shared<std::unique_ptr<ledwiz::LedWiz>>(std::move(library));
    TLedWizDlg dlg(prompts_, pickers_, app_, nullptr,
                   [owned] { return std::unique_ptr<LedWizCalls>(new BoardLibraryCalls(std::move(*owned))); });
    std::string levels;
    // Each value brings its own leading comma, so the text can follow "PBA:1" directly. Outputs 1
    // and 2 get 30, the others 0.
    for (int k = 0; k < 32; ++k) levels += k < 2 ? ",30" : ",0";
    dlg.SetScriptLines({"FDEL:0", "SBA:1,3,0,0,0,4", "PBA:1" + levels});
    dlg.BtTestClick();
    dlg.WaitForWorker();
    // Waits for the library to pass on what it still holds; reading the boards earlier could show
    // an unfinished state. The pointer is good only because the window still owns the library
    // after the run.
    raw->Flush();
    const auto shown = boards.State(1);
    ASSERT_TRUE(shown);
    // Bank value 3 is bits 0 and 1, the same two outputs that have a level.
    EXPECT_EQ(shown->banks, (ledwiz::Banks{3, 0, 0, 0}));
    EXPECT_EQ(shown->levels[0], 30);
    EXPECT_EQ(shown->levels[2], 0);
    EXPECT_EQ(shown->speed, 4);
}

} // namespace
} // namespace nivora::studio::hardware
