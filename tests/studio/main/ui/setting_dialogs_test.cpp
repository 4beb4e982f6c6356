// The setting hosts, the screen property dialogs, the screen check, parental control and the
// start-up game offscreen: each opens on a fixture screen, the test answers pickers and nested
// dialogs, presses OK and compares the file with the expected one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <typeinfo>

#include "platform/files/files.h"
#include "platform/password/password.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/screen_check.h"
#include "studio/main/ui/checkconfig_dlg.h"
#include "studio/main/ui/control_parent_dlg.h"
#include "studio/main/ui/emulator_option_frame.h"
#include "studio/main/ui/global_properties_dlg.h"
#include "studio/main/ui/layout_folder_dlg.h"
#include "studio/main/ui/layout_folders_frame.h"
#include "studio/main/ui/option1_frame.h"
#include "studio/main/ui/option2_frame.h"
#include "studio/main/ui/option3_frame.h"
#include "studio/main/ui/options4_frame.h"
#include "studio/main/ui/options_dlg.h"
#include "studio/main/ui/password_dlg.h"
#include "studio/main/ui/select_layout_dlg.h"
#include "studio/main/ui/selection_screen_dlg.h"
#include "studio/main/ui/simple_properties_dlg.h"
#include "studio/main/ui/startupgame_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/fake_services.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

// The first call creates the QApplication and later calls return the same one. Qt aborts when a
// widget is constructed without it, so this must run before a test builds its first dialog.
QApplication& App() { return testing::TestApp(); }

// A file that cannot be read gives an empty string instead of an error. A missing expected file
// therefore shows up as a text mismatch, while a missing input file just makes the dialog start
// from an empty configuration.
std::string Fixture(const char* name) {
    auto bytes = files::ReadWholeFile(std::string(NIVORA_FIXTURES) + "/studio/dialogs/" + name);
    return bytes.value_or("");
}

// Compares ACTUAL with the fixture NAME; with NIVORA_WRITE_ACTUAL set, a differing text is written
// beside the build as NAME.actual for review.
void ExpectFixture(const std::string& actual, const char* name) {
    const std::string expected = Fixture(name);
    EXPECT_EQ(actual, expected) << name;
    // EXPECT_EQ records the failure without leaving the function, so a mismatch still gets here.
    // The name is relative, so the .actual file lands in the directory the test is run from.
    if (actual != expected && std::getenv("NIVORA_WRITE_ACTUAL"))
        files::WriteFileAtomic(std::string(name) + ".actual", actual);
}

// Shared set-up for the dialog tests: a temporary folder for the files, fakes for prompts,
// pickers, process starts and the clock, and a hook that answers nested dialogs. The tests call
// the dialogs' own handlers, such as ButtonOkClick, and then read the files and the fakes to see
// what happened.
class SettingDialogsTest : public ::testing::Test {
  protected:
    // The test body, where the dialogs are constructed, runs after SetUp, so the application is in
    // place by then.
    void SetUp() override { App(); }
    // Answers the next showing of a dialog of type D with HANDLER; unanswered dialogs are cancelled.
    template <typename D> void OnDialog(std::function<int(D&)> handler) {
        // The key is the exact dynamic type, which is what makes the static_cast valid; a class
        // derived from D would not match. An entry is not used up by a showing: it answers later
        // ones too, until the same type is registered again or the map is cleared.
        handlers[typeid(D).name()] = [handler](QDialog& d) { return handler(static_cast<D&>(d)); };
    }
    StudioServices& Services() { return services; }
    // FILE is a name relative to the test's folder, which is passed separately. The options and
    // global settings dialogs differ here: their Setup takes the full path. The second value is
    // "Arcade" whatever the file is called.
    ScreenDialogArgs Args(const std::string& file, bool selection = false) const {
        return {file, "Arcade", dir.path().string(), (dir / "app").string(), selection};
    }
    // The file with "$DIR$" standing for the test's folder.
    std::string Read(const char* relative) const {
        std::string text = dir.Read(relative);
        const std::string root = dir.path().string();
        // The search resumes where the marker was just inserted. That ends because "$DIR$" does
        // not contain the root path. With a root of /tmp/t, "ROMDIR=/tmp/t/roms" becomes
        // "ROMDIR=$DIR$/roms", so fixtures do not depend on where the folder was created.
        for (auto at = text.find(root); at != std::string::npos; at = text.find(root, at)) text.replace(at, root.size(), "$DIR$");
        return text;
    }

    TempDir dir;
    testing::FakePrompts prompts;
    testing::FakePickers pickers;
    testing::RecordingStarter starter;
    testing::FixedClock clock;
    // Answers by type name, filled by OnDialog and looked up by the hook in services.
    std::map<std::string, std::function<int(QDialog&)>> handlers;
    std::vector<std::string> shown;
    // Stands in for running a dialog modally. No event loop is started: the handler works on the
    // dialog directly and its return value is the dialog's result, so a button that opens a nested
    // dialog has finished by the time click() returns. This member is declared last because it is
    // built from the fakes above it.
    StudioServices services{prompts, pickers, starter, clock, [this](QDialog& d) {
                                shown.push_back(typeid(d).name());
                                auto it = handlers.find(typeid(d).name());
                                // Without a handler the dialog counts as cancelled, so an
                                // unexpected dialog cannot block the run.
                                return it == handlers.end() ? int(QDialog::Rejected) : it->second(d);
                            }};
};

// Types KEYS into the capture as the keyboard would and gives its result.
int TypeCode(TPasswordDlg& d, const char* keys) {
    // There is no OK press here: the capture ends by itself, either with the sixth accepted key,
    // as in "abc123", or with Escape, which a test types as \x1b.
    d.show();
    QTest::keyClicks(&d, keys);
    const int result = d.result();
    d.hide();
    return result;
}

// Loads and saves the same file twice through one dialog. The first save is compared with a
// fixture, the second with the raw bytes, to show that repeated saves neither duplicate lines nor
// damage text the dialog does not edit.
TEST_F(SettingDialogsTest, OptionsWritesEveryPageOnceAndKeepsOtherBytes) {
    dir.Write("app/ZINC.EMU", "");
    dir.Write("Arcade.CFG", Fixture("options.cfg"));
    TOptionsDlg dlg(services, (dir / "app").string());
    dlg.Setup((dir / "Arcade.CFG").string());
    EXPECT_TRUE(dlg.Option1Frame->Box("KEEPRATIO")->isChecked());  // the key in any case, the value "YES"
    EXPECT_FALSE(dlg.Option1Frame->Box("TURBOBROWSE")->isChecked());
    // The file holds Windows-1252 text, in which the single byte 0x96 is the en dash U+2013. The
    // field must show the decoded character, and saving must turn it back into that one byte, as
    // checked at the end of the test.
    EXPECT_EQ(dlg.Option2Frame->Edit("MISSINGMARQUEEFONT")->text(), QString::fromUtf8("Tahoma \u2013 bold"));
    ASSERT_EQ(dlg.EmulatorOptionFrame->ListExtensions->count(), 2);
    dlg.ButtonOkClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ExpectFixture(Read("Arcade.CFG"), "options.expected.cfg");
    // Again: the extension lines move behind the keys appended after them; the bytes stay.
    dlg.Setup((dir / "Arcade.CFG").string());
    dlg.ButtonOkClick();
    const std::string again = dir.Read("Arcade.CFG");
    EXPECT_TRUE(again.ends_with("\r\nEXT=ZIP\r\nEXT=7Z\r\n"));
    // 0x81 and 0x8D have no character assigned in Windows-1252, so this line keeps its bytes only
    // if saving does not push it through a lossy text conversion.
    EXPECT_NE(again.find("\r\nTITLE=Caf\xE9 \x80 arcade \x81\x8D\r\n"), std::string::npos);
    EXPECT_NE(again.find("\r\nMISSINGMARQUEEFONT=Tahoma \x96 bold\r\n"), std::string::npos);
}

TEST_F(SettingDialogsTest, TheSmartTextFontIsStoredAsNameSizeAndColour) {
    dir.Write("Arcade.CFG", "SMARTTEXTFONTNAME=Arial\r\nSMARTTEXTFONTSIZE=12\r\nSMARTTEXTFONTCOLOR=255\r\n");
    TOptionsDlg dlg(services, (dir / "app").string());
    dlg.Setup((dir / "Arcade.CFG").string());
    auto* field = dlg.Options4Frame->Edit("SMARTTEXTFONTNAME");
    EXPECT_EQ(field->font().pointSize(), 12);
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(255, 0, 0));  // red in the lowest byte
    OnDialog<QFontDialog>([](QFontDialog& d) {
        QFont font("DejaVu Sans");
        font.setPointSize(20);
        d.setCurrentFont(font);
        return int(QDialog::Accepted);
    });
    OnDialog<QColorDialog>([](QColorDialog& d) {
        d.setCurrentColor(QColor(0, 0, 255));
        return int(QDialog::Accepted);
    });
    // One press asks for the font and for the colour, which is why both handlers are registered
    // first.
    dlg.Options4Frame->findChild<QPushButton*>("SMARTTEXTFONTNAME_browse")->click();
    dlg.ButtonOkClick();
    const ConfigFile out = ConfigFile::Load((dir / "Arcade.CFG").string());
    EXPECT_EQ(out.Get("SMARTTEXTFONTNAME"), "DejaVu Sans");
    EXPECT_EQ(out.Get("SMARTTEXTFONTSIZE"), "20");
    // Blue sits in the third byte, so pure blue is 255 * 65536 = 16711680. Red, in the lowest
    // byte, was the plain 255 loaded above.
    EXPECT_EQ(out.Get("SMARTTEXTFONTCOLOR"), std::to_string(255 << 16));
    // Cancelled font dialog: nothing changes.
    handlers.clear();
    dlg.Setup((dir / "Arcade.CFG").string());
    dlg.Options4Frame->findChild<QPushButton*>("SMARTTEXTFONTNAME_browse")->click();
    dlg.ButtonOkClick();
    EXPECT_EQ(ConfigFile::Load((dir / "Arcade.CFG").string()).Get("SMARTTEXTFONTSIZE"), "20");
}

// Also covers the two buttons of the second page that reach outside the dialog: one starts a
// process through the recording starter, the other asks the fake picker for a file.
TEST_F(SettingDialogsTest, OptionsOnAMissingFileWritesOnlyOnOk) {
    TOptionsDlg dlg(services, (dir / "app").string());
    dlg.Setup((dir / "New.CFG").string());
    dlg.reject();
    EXPECT_FALSE(std::filesystem::exists(dir / "New.CFG"));
    // Another screen's state does not carry over: a fresh file shows the defaults.
    dir.Write("Other.CFG", "TURBOBROWSE=NO\r\nPAGEJUMPLETTER=YES\r\n");
    dlg.Setup((dir / "Other.CFG").string());
    EXPECT_FALSE(dlg.Option1Frame->Box("TURBOBROWSE")->isChecked());
    // Both values in Other.CFG are the reverse of the defaults, so a box left over from that
    // screen would fail one of the next two checks.
    dlg.Setup((dir / "New.CFG").string());
    EXPECT_TRUE(dlg.Option1Frame->Box("TURBOBROWSE")->isChecked());
    EXPECT_FALSE(dlg.Option1Frame->Box("PAGEJUMPLETTER")->isChecked());
    dlg.ButtonOkClick();
    EXPECT_TRUE(std::filesystem::exists(dir / "New.CFG"));

    // The list of vertical games opens with the desktop's opener.
    dlg.Option2Frame->ButtonVerticalList->click();
    // The starter only records the request, so nothing is launched. The assertion stops the test
    // before requests[0] is read from an empty list.
    ASSERT_EQ(starter.requests.size(), 1u);
    EXPECT_EQ(starter.requests[0].args,
              (std::vector<std::string>{"xdg-open", (dir / "app/metadata/vertical_list.txt").string()}));
    // A cancelled picker keeps the loading screen's field.
    dlg.Option2Frame->Edit("LOADINGSCREEN")->setText("keep.png");
    dlg.Option2Frame->findChild<QPushButton*>("LOADINGSCREEN_browse")->click();
    EXPECT_EQ(dlg.Option2Frame->Edit("LOADINGSCREEN")->text(), "keep.png");
    // The filter is recorded even though the picker was cancelled. It is a label, a bar, and the
    // patterns separated by semicolons.
    EXPECT_EQ(pickers.filters.back(), "image files|*.png;*.jpg;*.bmp");
}

TEST_F(SettingDialogsTest, OptionsStaysOpenWithItsEditsWhenTheWriteFails) {
    TOptionsDlg dlg(services, (dir / "app").string());
    // The folder "gone" is never created. Setup accepts the missing file like that of any new
    // screen, and the failure comes only when OK tries to write.
    dlg.Setup((dir / "gone/Arcade.CFG").string());
    dlg.Option1Frame->Box("COCKTAIL")->setChecked(true);
    dlg.ButtonOkClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("Cannot write"), std::string::npos);
    EXPECT_TRUE(dlg.Option1Frame->Box("COCKTAIL")->isChecked());
}

TEST_F(SettingDialogsTest, GlobalSettingsWithANewExitCode) {
    dir.Write("NivoraGlobal.cfg", Fixture("global.cfg"));
    // The capture is made by the caller and handed to the dialog, so it is declared first and
    // outlives it. The handler below receives this capture when ButtonDefine asks for a code.
    TPasswordDlg capture;
    TGlobalPropertiesDlg dlg(services, capture);
    dlg.Setup((dir / "NivoraGlobal.cfg").string());
    EXPECT_EQ(dlg.Option3Frame->EditPassword->echoMode(), QLineEdit::Password);
    OnDialog<TPasswordDlg>([](TPasswordDlg& d) { return TypeCode(d, "abc123"); });
    dlg.Option3Frame->ButtonDefine->click();
    dlg.ButtonOkClick();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const ConfigFile out = ConfigFile::Load((dir / "NivoraGlobal.cfg").string());
    const std::string stored = out.Get("PASSWORD");
    // Letters are turned to upper case before hashing, so the typed "abc123" is stored as the hash
    // of "ABC123". Code that checks an exit code must pass it in upper case, or verification
    // fails.
    EXPECT_TRUE(password::Verify(stored, "ABC123"));
    EXPECT_FALSE(password::Verify(stored, "abc123"));
    // Apart from the password line the file is the expected one.
    std::string text = Read("NivoraGlobal.cfg");
    // The fixture holds the marker "<hash>" in place of the stored value, which has been verified
    // separately above.
    text.replace(text.find(stored), stored.size(), "<hash>");
    ExpectFixture(text, "global.expected.cfg");

    // Opened again and confirmed: the hash is kept, not hashed again.
    dlg.Setup((dir / "NivoraGlobal.cfg").string());
    dlg.ButtonOkClick();
    EXPECT_EQ(ConfigFile::Load((dir / "NivoraGlobal.cfg").string()).Get("PASSWORD"), stored);
}

TEST_F(SettingDialogsTest, TheCodeCaptureTakesOnlyCabinetKeysAndCanBeCancelled) {
    TPasswordDlg capture;
    capture.FormShow();
    capture.show();
    QTest::keyClicks(&capture, "a-b!c");
    // Of the five keys only a, b and c count; the dash and the exclamation mark are ignored. The
    // label has six places: a star for each key taken, an X for each still open.
    EXPECT_EQ(capture.LabelProgress->text(), "***XXX");
    QTest::keyClick(&capture, Qt::Key_Escape);
    EXPECT_EQ(capture.result(), QDialog::Rejected);
    // Cancelling also drops the three keys already taken, so a caller cannot pick up part of a
    // code.
    EXPECT_EQ(capture.Sequence(), "");

    // A cancelled capture keeps the old exit code.
    dir.Write("NivoraGlobal.cfg", "PASSWORD=OLD123\r\n");
    TGlobalPropertiesDlg dlg(services, capture);
    dlg.Setup((dir / "NivoraGlobal.cfg").string());
    OnDialog<TPasswordDlg>([](TPasswordDlg& d) { return TypeCode(d, "ab\x1b"); });
    dlg.Option3Frame->ButtonDefine->click();
    dlg.ButtonOkClick();
    // The old value is plain text, not a hash. OK writes it back as it stands when no new code was
    // captured.
    EXPECT_EQ(ConfigFile::Load((dir / "NivoraGlobal.cfg").string()).Get("PASSWORD"), "OLD123");
}

TEST_F(SettingDialogsTest, LayoutFolderPickersAndChooser) {
    dir.Write("Arcade.CFG", Fixture("layout_folders.cfg"));
    dir.MakeFolder("app/projects/Layouts/Neon");
    TSelectLayoutDlg chooser(services);
    TLayoutFolderDlg dlg(services, chooser);
    dlg.Setup(Args("Arcade.CFG"));
    // The test loads the fields itself after Setup, whereas the options dialog shows the file's
    // values after Setup alone.
    dlg.LayoutFoldersFrame->LoadFromConfig();
    auto* frame = dlg.LayoutFoldersFrame;

    // A cancelled folder picker leaves the field as it was.
    pickers.folder = std::nullopt;
    frame->findChild<QPushButton*>("SNAPDIR_browse")->click();
    EXPECT_EQ(frame->Edit("SNAPDIR")->text(), "C:\\snaps");
    pickers.folder = "/srv/custom1";
    frame->findChild<QPushButton*>("CUSTOMDIR1_browse")->click();

    // "Select" with nothing chosen is refused and keeps the layout.
    OnDialog<TSelectLayoutDlg>([](TSelectLayoutDlg& d) {
        // With no row selected the dialog is not accepted, so d.result() tells the frame to leave
        // TEMPLATEDIR alone.
        d.ButtonSelectClick();
        return d.result();
    });
    frame->findChild<QPushButton*>("TEMPLATEDIR_browse")->click();
    EXPECT_EQ(frame->Edit("TEMPLATEDIR")->text(), "C:\\Layouts\\default_list\\");
    // Replaces the handler above, since both have the same type as key. Row 0 is "Neon", the only
    // layout folder made for this test.
    OnDialog<TSelectLayoutDlg>([](TSelectLayoutDlg& d) {
        d.ListLayouts->setCurrentRow(0);
        d.ButtonSelectClick();
        return d.result();
    });
    frame->findChild<QPushButton*>("TEMPLATEDIR_browse")->click();
    dlg.ButtonOkClick();
    ExpectFixture(Read("Arcade.CFG"), "layout_folders.expected.cfg");
}

// The last argument of Args marks the file as a selection screen. That disables SNAPDIR and
// SNAPVIDEODIR but not the other folders, and a disabled row must still keep its stored value when
// OK writes the file.
TEST_F(SettingDialogsTest, LayoutFolderOfASelectionScreenLocksTheSnapshotRows) {
    dir.Write("Menu.SELECTOR.CFG", "SNAPDIR=C:\\s\r\n");
    TSelectLayoutDlg chooser(services);
    TLayoutFolderDlg dlg(services, chooser);
    dlg.Setup(Args("Menu.SELECTOR.CFG", true));
    dlg.LayoutFoldersFrame->LoadFromConfig();
    EXPECT_FALSE(dlg.LayoutFoldersFrame->Edit("SNAPDIR")->isEnabled());
    EXPECT_FALSE(dlg.LayoutFoldersFrame->Edit("SNAPVIDEODIR")->isEnabled());
    EXPECT_TRUE(dlg.LayoutFoldersFrame->Edit("MARQUEEDIR")->isEnabled());
    dlg.ButtonOkClick();
    EXPECT_EQ(ConfigFile::Load((dir / "Menu.SELECTOR.CFG").string()).Get("SNAPDIR"), "C:\\s");
}

TEST_F(SettingDialogsTest, NewSelectionScreenAndListScreenProperties) {
    TSelectLayoutDlg chooser(services);
    TSelectionScreenDlg selection(services, chooser);
    dir.Write("Old.SELECTOR.CFG", "LAYOUTORIENTATION=3\r\n");
    selection.Setup(Args("Old.SELECTOR.CFG", true));
    selection.LoadConfig();
    // The file counts orientations from 1 and the combo box from 0, so a stored 3 is index 2.
    EXPECT_EQ(selection.ComboOrientation->currentIndex(), 2);
    // A new screen starts from the defaults, not from the last screen shown.
    selection.Setup(Args("Menu.SELECTOR.CFG", true));
    EXPECT_EQ(selection.ComboOrientation->currentIndex(), 0);
    selection.ButtonOkClick();
    ExpectFixture(Read("Menu.SELECTOR.CFG"), "selection.expected.cfg");

    dir.Write("app/Projects/EmulatorTemplates/MAME.emutpl", "COMMANDLINE=-skip_gameinfo\r\nROMEXTENSION=ZIP\r\nQuoteParams=YES\r\n"
                                                            "USEROMEXTENSION=NO\r\nEXT=ZIP\r\nEXT=7Z\r\n");
    dir.Write("MAME.LIST.CFG", "USESMARTTEXT=YES\r\nEMUTYPE=MAME\r\nEXT=OLD\r\nUseGameList=YES\r\n");
    TSimplePropertiesDlg props(services, chooser);
    props.Setup(Args("MAME.LIST.CFG"));
    props.LoadConfig();
    EXPECT_EQ(dir.Read("MAME.LIST.CFG"), "USESMARTTEXT=YES\r\nEMUTYPE=MAME\r\nEXT=OLD\r\nUseGameList=YES\r\n");  // opening writes nothing
    EXPECT_EQ(props.ComboTemplates->currentText(), "MAME");
    ASSERT_EQ(props.ComboTemplates->count(), 2);
    props.ComboTemplates->setCurrentIndex(0);
    // Called by hand because setCurrentIndex emits currentIndexChanged only when the index really
    // changes, and never emits activated. The template has to be applied before the two edits
    // below, so that the saved file combines its values with them.
    props.TemplateChange(0);
    props.EditEmulator->setText("/usr/games/mame");
    props.EditRomFolder->setText("/srv/roms");
    props.ButtonOkClick();
    ExpectFixture(Read("MAME.LIST.CFG"), "list_screen.expected.cfg");
}

// The template comes with an .ini and a quitrun.exe beside it. Choosing it ticks the wrapper box,
// and OK must then say that the wrapper part was not carried out while still saving the screen.
TEST_F(SettingDialogsTest, AWrapperTemplateReportsWhatWasNotDone) {
    dir.Write("app/Projects/EmulatorTemplates/Zinc QUITRUN.emutpl", "COMMANDLINE=--zinc\r\n");
    dir.Write("app/Projects/EmulatorTemplates/Zinc QUITRUN.ini", "roms=$ROMFOLDER$\r\n");
    dir.Write("app/Projects/EmulatorTemplates/quitrun.exe", "MZ");
    TSelectLayoutDlg chooser(services);
    TSimplePropertiesDlg props(services, chooser);
    props.Setup(Args("Zinc.LIST.CFG"));
    props.ComboTemplates->setCurrentIndex(0);
    props.TemplateChange(0);
    EXPECT_TRUE(props.CheckWrapper->isChecked());
    props.EditEmulator->setText(QString::fromStdString((dir / "emu").string() + "/zinc"));
    // The emulator's folder exists, so a missing target folder cannot be the reason that
    // quitrun.exe is absent from it afterwards.
    dir.MakeFolder("emu");
    props.ButtonOkClick();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_NE(prompts.messages[0].find("Not done"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "emu/quitrun.exe"));
    // The reported wrapper step does not hold back the settings: the emulator path is saved as it
    // was typed, without being redirected to the wrapper.
    EXPECT_EQ(ConfigFile::Load((dir / "Zinc.LIST.CFG").string()).Get("MAMEEXE"), (dir / "emu").string() + "/zinc");
}

TEST_F(SettingDialogsTest, ScreenCheckReportIsShownColouredAndSaved) {
    dir.Write("layout/layout.cfg", "snap_visible=-1\r\n");
    dir.MakeFolder("roms");
    // The configuration names no emulator, so the first message ends with nothing after its colon.
    // The layout and roms folders exist, the latter empty, while the snapshot folder "none" is
    // never created.
    dir.Write("Arcade.CFG", "TEMPLATEDIR=" + (dir / "layout").string() + "\r\nROMDIR=" + (dir / "roms").string() +
                                "\r\nROMEXTENSION=ZIP\r\nSNAPDIR=" + (dir / "none").string() + "\r\n");
    TCheckconfigDlg dlg(services);
    dlg.Setup(Args("Arcade.CFG"));
    dlg.FormShow();
    ASSERT_EQ(dlg.ListResult->count(), 4);
    EXPECT_EQ(dlg.ListResult->item(0)->text(), "E: Emulator not found : ");
    EXPECT_EQ(dlg.ListResult->item(0)->foreground().color(), QColor(255, 0, 0));
    const std::string report = (dir / "report").string();
    OnDialog<QFileDialog>([&](QFileDialog& d) {
        // The chosen name has no extension and is read back below under exactly that name, so
        // saving must not append one.
        d.selectFile(QString::fromStdString(report));
        return int(QDialog::Accepted);
    });
    dlg.ButtonSaveClick();
    EXPECT_EQ(prompts.messages.back(), "Report Saved!");
    // The saved file is the text form of the dialog's Report, not a copy of the list widget's
    // rows.
    EXPECT_EQ(dir.Read("report"), ReportText(dlg.Report));
}

TEST_F(SettingDialogsTest, ParentalControlNeedsACodeAndStoresItHashed) {
    dir.Write("Kids.LIST.CFG", "");
    TPasswordDlg capture;
    TControlParentDlg dlg(services, capture);
    dlg.Setup(Args("Kids.LIST.CFG"));
    dlg.FormShow();
    dlg.CheckEnabled->setChecked(true);
    // Protection is switched on but no code has been defined. OK must refuse, since an access file
    // without a code could not be unlocked.
    dlg.ButtonOkClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(std::filesystem::exists(dir / "Kids.LIST.CFG.access"));

    OnDialog<TPasswordDlg>([](TPasswordDlg& d) { return TypeCode(d, "abc123"); });
    dlg.ButtonDefine->click();
    EXPECT_EQ(dlg.EditPassword->echoMode(), QLineEdit::Password);
    dlg.ButtonOkClick();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The code is kept beside the screen's file, under its full name plus ".access", and not
    // inside the configuration. The file has a single line, the hash of the upper-cased code.
    const auto lines = files::ReadLines((dir / "Kids.LIST.CFG.access").string());
    ASSERT_TRUE(lines && lines->size() == 1);
    EXPECT_TRUE(password::Verify(lines->front(), "ABC123"));

    // FormShow sets the box from the access file, so each call discards an unsaved tick. That is
    // why it is called again after the Cancel below, before the box is cleared for good.
    dlg.FormShow();
    EXPECT_TRUE(dlg.CheckEnabled->isChecked());
    dlg.CheckEnabled->setChecked(false);
    dlg.reject();  // Cancel keeps the protection
    EXPECT_TRUE(std::filesystem::exists(dir / "Kids.LIST.CFG.access"));
    dlg.FormShow();
    dlg.CheckEnabled->setChecked(false);
    // Confirming with the box cleared deletes the access file; its absence is what "not protected"
    // means.
    dlg.ButtonOkClick();
    EXPECT_FALSE(std::filesystem::exists(dir / "Kids.LIST.CFG.access"));
}

TEST_F(SettingDialogsTest, StartupGame) {
    dir.Write("roms/PACMAN.zip", "");
    dir.Write("roms/galaga.zip", "");
    dir.Write("Arcade.CFG", "ROMDIR=" + (dir / "roms").string() + "\r\nROMEXTENSION=ZIP\r\nSTARTGAME=pacman\r\n");
    TStartupgamedlg dlg(services);
    dlg.Setup(Args("Arcade.CFG"));
    dlg.FormShow();
    ASSERT_EQ(dlg.ListRoms->count(), 2);
    // The stored "pacman" finds "PACMAN.zip": the match ignores case and the extension.
    // ROMEXTENSION=ZIP likewise accepts files ending in .zip.
    EXPECT_EQ(dlg.ListRoms->currentItem()->text(), "PACMAN.zip");
    dlg.CheckRandom->setChecked(true);
    dlg.ButtonOkClick();
    const ConfigFile out = ConfigFile::Load((dir / "Arcade.CFG").string());
    // The name saved comes from the selected row without its extension, so it takes the file's
    // spelling and "pacman" becomes "PACMAN".
    EXPECT_EQ(out.Get("STARTGAME"), "PACMAN");
    EXPECT_EQ(out.Get("RANDOMSTART"), "YES");
    // The key was not in the file before. An unticked box is written as an explicit NO instead of
    // being left out.
    EXPECT_EQ(out.Get("RUNGAMEATSTART"), "NO");
}

} // namespace
} // namespace nivora::studio
