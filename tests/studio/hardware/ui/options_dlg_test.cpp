// A screen's lighting and joystick option pages offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "studio/hardware/ui/gp49_dlg.h"
#include "studio/hardware/ui/led_wiz_options_dlg.h"
#include "studio/main/rules/config_file.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio::hardware {
namespace {

using nivora::testing::TempDir;
using Lines = std::vector<std::string>;

// Drives the two option pages through their own widgets and click handlers, then checks what lands
// in the screen's config file. A test writes a config into a temporary folder, calls Setup and
// then the load step, changes widgets, and saves with btOkClick before reading the file back. The
// picker here answers file requests with whatever path the test last stored in it, and folder
// requests always come back as cancelled. Prompts, pickers and folder live in the fixture, so
// every test starts with fresh ones.
class NoPickers final : public Pickers {
  public:
    std::optional<std::string> OpenFile(const std::string&, const std::string&) override { return file; }
    std::optional<std::string> SelectFolder(const std::string&) override { return std::nullopt; }
    std::optional<std::string> file;
};

class OptionsTest : public ::testing::Test {
  protected:
    // Qt widgets need an application object before the first one is constructed, so this runs
    // ahead of each test body.
    void SetUp() override { studio::testing::TestApp(); }
    std::string Project() const { return tmp_.path().string(); }
    TempDir tmp_;
    studio::testing::FakePrompts prompts_;
    NoPickers pickers_;
};

TEST_F(OptionsTest, ScreenWithoutLightingKeysWritesTheDefaults) {
    tmp_.Write("A.CFG", "OTHER=1\r\n");
    TLedWizOptionsDlg dlg(prompts_, pickers_);
    dlg.Setup("A.CFG", "A", Project(), Project());
    dlg.LoadOptions();
    EXPECT_EQ(dlg.Frame->EditDelayLow->value(), 100);
    EXPECT_EQ(dlg.Frame->EditDelayHigh->value(), 1000);
    // With no stored mode, no button is checked, which is why the expected text below has no mode
    // line.
    for (auto* b : dlg.Frame->RadioModeSelection) EXPECT_FALSE(b->isChecked());
    dlg.btOkClick();
    // The unrelated key keeps its place at the top, and the missing keys are appended after it.
    EXPECT_EQ(tmp_.Read("A.CFG"), "OTHER=1\r\nLEDWIZDIR=\r\nLEDWIZEVENT1=NO\r\nLEDWIZEVENT2=NO\r\nLEDWIZEVENT3=NO\r\n"
                                  "LEDWIZEVENT4=NO\r\nLEDWIZEVENT5=NO\r\nLEDWIZENABLED=NO\r\n"
                                  "LEDWIZSCREENSAVERDELAYLOW=100\r\nLEDWIZSCREENSAVERDELAYHIGH=1000\r\n");
}

TEST_F(OptionsTest, TimingsDoNotCarryOverToTheNextScreen) {
    tmp_.Write("A.CFG", "LEDWIZSCREENSAVERDELAYLOW=5\r\nLEDWIZSCREENSAVERDELAYHIGH=9\r\nLEDWIZMODESELECT=3\r\n");
    // A non-numeric low delay and an absent high delay must both fall back to the defaults.
    tmp_.Write("B.CFG", "LEDWIZSCREENSAVERDELAYLOW=abc\r\n");
    TLedWizOptionsDlg dlg(prompts_, pickers_);
    dlg.Setup("A.CFG", "A", Project(), Project());
    dlg.LoadOptions();
    EXPECT_EQ(dlg.Frame->EditDelayLow->value(), 5);
    EXPECT_TRUE(dlg.Frame->RadioModeSelection[2]->isChecked());
    // The same dialog is reused, so 5 and 9 would still show if loading skipped bad or missing
    // keys.
    dlg.Setup("B.CFG", "B", Project(), Project());
    dlg.LoadOptions();
    EXPECT_EQ(dlg.Frame->EditDelayLow->value(), 100);
    EXPECT_EQ(dlg.Frame->EditDelayHigh->value(), 1000);
    EXPECT_FALSE(dlg.Frame->RadioModeSelection[2]->isChecked());
}

TEST_F(OptionsTest, ScreenSaverScriptAndEventScriptsRoundTrip) {
    tmp_.Write("A.CFG", "");
    TLedWizOptionsDlg dlg(prompts_, pickers_);
    dlg.Setup("A.CFG", "A", Project(), Project());
    dlg.LoadOptions();
    // Buttons count from zero but the file counts from one: index 8 is saved as "9".
    dlg.Frame->RadioModeScreenSaver[8]->setChecked(true);
    pickers_.file = "/seq/loop.seq";
    dlg.Frame->btModeScreenSaverClick();
    dlg.Frame->CheckBoxEvent[4]->setChecked(true);
    // The answer must change between the two clicks, or both scripts would get the same path.
    pickers_.file = "/seq/start.seq";
    dlg.Frame->BtEventClick(4);
    dlg.btOkClick();
    ConfigFile written = ConfigFile::Load((tmp_ / "A.CFG").string());
    EXPECT_EQ(written.Get("LEDWIZMODESCREENSAVER"), "9");
    EXPECT_EQ(written.Get("LEDWIZMODESCREENSAVERSCRIPT"), "/seq/loop.seq");
    EXPECT_EQ(written.Get("LEDWIZEVENT5"), "YES");
    EXPECT_EQ(written.Get("LEDWIZEVENT5SCRIPT"), "/seq/start.seq");
    // Mode 8 later keeps the script key.
    dlg.LoadOptions();
    EXPECT_EQ(dlg.Frame->EditEvent[4]->text().toStdString(), "/seq/start.seq");
    dlg.Frame->RadioModeScreenSaver[7]->setChecked(true);
    dlg.btOkClick();
    written = ConfigFile::Load((tmp_ / "A.CFG").string());
    EXPECT_EQ(written.Get("LEDWIZMODESCREENSAVER"), "8");
    EXPECT_EQ(written.Get("LEDWIZMODESCREENSAVERSCRIPT"), "/seq/loop.seq");
}

TEST_F(OptionsTest, JoystickPageModeTextAndPosition) {
    tmp_.Write("A.CFG", "GPWIZFRONTENDMODE=18\r\n");
    TGP49Dlg dlg(prompts_);
    dlg.Setup("A.CFG", "A", Project(), Project());
    dlg.FormShow();
    EXPECT_EQ(dlg.Frame->ComboMode->currentText().toStdString(), "18");
    // Both the text and the zero-based position are saved, so choosing "10" gives mode "10" and
    // index "9".
    dlg.Frame->ComboMode->setCurrentIndex(dlg.Frame->ComboMode->findText("10"));
    dlg.Frame->CheckBoxEnabled->setChecked(true);
    dlg.btOkClick();
    ConfigFile written = ConfigFile::Load((tmp_ / "A.CFG").string());
    EXPECT_EQ(written.Get("GPWIZENABLED"), "YES");
    EXPECT_EQ(written.Get("GPWIZFRONTENDMODE"), "10");
    EXPECT_EQ(written.Get("GPWIZFRONTENDMODEIDX"), "9");
}

} // namespace
} // namespace nivora::studio::hardware
