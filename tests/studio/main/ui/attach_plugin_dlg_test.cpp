// The plug-in attachment, parameter and code dialogs offscreen, driven by their buttons and keys.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "studio/main/ui/attach_plugin_dlg.h"
#include "studio/main/ui/code_editor_dlg.h"
#include "studio/main/ui/plug_cfg_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

// Drives the plug-in attachment dialog and the dialogs it opens without showing them, by clicking
// their buttons and sending keys. The fixture gives the dialog fake services: pickers with preset
// answers, a starter that records requests, and a function that takes the place of running a child
// dialog. That function notes the dialog and passes it to on_dialog, where a test works its
// controls. Results are then read from the files in the plugins folder and from the collected
// messages.
class FolderPicker final : public Pickers {
  public:
    // Keeps the filter it was asked for so a test can check it; an empty file stands for a
    // cancelled choice.
    std::optional<std::string> OpenFile(const std::string&, const std::string& f) override {
        filter = f;
        return file;
    }
    std::optional<std::string> SelectFolder(const std::string&) override { return folder; }
    std::optional<std::string> file, folder;
    std::string filter;
};

// Starts nothing: it stores each request and returns the preset result, so a test can also play a
// failed start.
class Starter final : public ProgramStarter {
  public:
    bool Start(const process::StartRequest& r) override {
        requests.push_back(r);
        return result;
    }
    std::vector<process::StartRequest> requests;
    bool result = true;
};

// Fixed values keep the tests independent of the real time.
class NoClock final : public Clock {
  public:
    std::string Today() const override { return ""; }
    unsigned TickCount() const override { return 0; }
};

class AttachPluginTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first because Qt widgets can't be created before the application object exists.
        testing::TestApp();
        // 31 plug-ins here plus CLOCK make 32, two more than the 30 that may be attached.
        for (int i = 0; i < 31; ++i) app.Write("plugins/p" + std::to_string(100 + i) + ".nivplug", "");
        app.Write("plugins/CLOCK.NIVPLUG", "Sub PluginInit\r\nEnd Sub\r\n");
        // The order of these lines is the row order in the parameter grid: 0 is SKINDIR, 1 is
        // P1KEYCODE, 2 is BGFILEbmp. Tests select rows by these numbers.
        app.Write("plugins/CLOCK.plugcfg", "SKINDIR=old\r\nP1KEYCODE=65\r\nBGFILEbmp=x.bmp\r\n");
        // Called instead of a modal run, which would wait for a user. Without an on_dialog the
        // child counts as cancelled.
        d = std::make_unique<TAttachPluginDlg>(StudioServices{prompts, pickers, starter, clock, [this](QDialog& dlg) {
                                                                   shown.push_back(&dlg);
                                                                   return on_dialog ? on_dialog(dlg) : int(QDialog::Rejected);
                                                               }});
        d->Setup({"MAME.LIST.CFG", "MAME", (app / "Projects/Demo").string(), app.path().string()});
        // Called by hand as the dialog is never shown; it needs the file names and folders from
        // Setup, so it comes second.
        d->FormShow();
    }
    void Pick(const char* name) {
        const auto items = d->FileListBoxPlug->findItems(name, Qt::MatchExactly);
        // Inside a helper ASSERT leaves only the helper, so the test itself goes on after a
        // missing name.
        ASSERT_FALSE(items.isEmpty()) << name;
        d->FileListBoxPlug->setCurrentItem(items.front());
    }
    void Activate(int row) {
        d->ListBoxPlugactif->setCurrentRow(row);
        // Setting the current row in code is not a click, so the click handler is called directly.
        d->ListBoxPlugactifClick();
    }
    nivora::testing::TempDir app;
    testing::FakePrompts prompts;
    FolderPicker pickers;
    Starter starter;
    NoClock clock;
    std::vector<QDialog*> shown;
    std::function<int(QDialog&)> on_dialog;
    // Declared last, so it is destroyed first, while the prompts, pickers, starter and clock it
    // was given still exist.
    std::unique_ptr<TAttachPluginDlg> d;
};

TEST_F(AttachPluginTest, ThirtyPluginsAtMostInTheOrderOfAdding) {
    ASSERT_EQ(d->FileListBoxPlug->count(), 32);
    Pick("CLOCK.NIVPLUG");
    QTest::mouseClick(d->btTransfertPlug, Qt::LeftButton);
    // The second click on the same plug-in must not add it again.
    QTest::mouseClick(d->btTransfertPlug, Qt::LeftButton);
    EXPECT_EQ(d->ListBoxPlugactif->count(), 1) << "once";
    // CLOCK takes one place, so p100 to p128 fill the other 29, and p129 and p130 are refused.
    for (int i = 0; i < 31; ++i) {
        Pick(("p" + std::to_string(100 + i) + ".nivplug").c_str());
        QTest::mouseClick(d->btTransfertPlug, Qt::LeftButton);
    }
    EXPECT_EQ(d->ListBoxPlugactif->count(), 30);
    EXPECT_EQ(d->ListBoxPlugactif->item(0)->text(), "CLOCK.NIVPLUG");
    QTest::mouseClick(d->btClose, Qt::LeftButton);
    const std::string list = app.Read("plugins/MAME.LIST.CFG.plugin.load");
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 30);
    // The load file keeps the order of adding, one name a line, with CLOCK first although it was
    // not the first file made.
    EXPECT_TRUE(list.starts_with("CLOCK.NIVPLUG\r\np100.nivplug\r\n"));
    // Fills the list again from the file just saved, as a reopened dialog would.
    d->FormShow();
    EXPECT_EQ(d->ListBoxPlugactif->count(), 30);
    // Removal goes by selection, so with none the button must leave all 30 in place.
    d->ListBoxPlugactif->clearSelection();
    QTest::mouseClick(d->btRemovePlug, Qt::LeftButton);
    EXPECT_EQ(d->ListBoxPlugactif->count(), 30) << "none selected: nothing removed";
    d->ListBoxPlugactif->clear();
    QTest::mouseClick(d->btClose, Qt::LeftButton);
    // Closing with an empty list must not leave the 30 earlier names behind.
    EXPECT_EQ(app.Read("plugins/MAME.LIST.CFG.plugin.load"), "");
}

TEST_F(AttachPluginTest, ParametersWithHelpByName) {
    Pick("CLOCK.NIVPLUG");
    QTest::mouseClick(d->btTransfertPlug, Qt::LeftButton);
    Pick("p100.nivplug");
    QTest::mouseClick(d->btTransfertPlug, Qt::LeftButton);
    // Two plug-ins are attached but none has been clicked in the active list, so the parameter
    // button is still hidden.
    EXPECT_TRUE(d->btPlugCfg->isHidden());
    Activate(1);
    EXPECT_FALSE(d->btPlugCfg->isHidden());
    QTest::mouseClick(d->btPlugCfg, Qt::LeftButton);
    // Row 1 is p100, which has no .plugcfg file: a message appears and no dialog opens, which the
    // count of one further down confirms.
    EXPECT_EQ(prompts.messages.back(), "No config file for this Plugin");

    on_dialog = [&](QDialog& dlg) {
        auto& cfg = static_cast<TPlugCfgDlg&>(dlg);
        EXPECT_EQ(cfg.ParamFile, app.path().string() + "\\plugins\\CLOCK.plugcfg");
        // Column 1 holds the value. The parameter's name decides which button shows: SKINDIR
        // offers the folder choice and not the key capture.
        cfg.PlugCfgList->setCurrentCell(0, 1);
        EXPECT_FALSE(cfg.btChangeDirectory->isHidden());
        EXPECT_TRUE(cfg.btChangeKeyCode->isHidden());
        pickers.folder = "/srv/skins";
        QTest::mouseClick(cfg.btChangeDirectory, Qt::LeftButton);
        cfg.PlugCfgList->setCurrentCell(2, 1);
        EXPECT_FALSE(cfg.btSelectFile->isHidden());
        // A cancelled file choice must leave the old value, so BGFILEbmp is still x.bmp in the
        // saved file.
        pickers.file.reset();
        QTest::mouseClick(cfg.btSelectFile, Qt::LeftButton);
        // The filter is built from the end of the parameter's name: BGFILEbmp gives "bmp".
        EXPECT_EQ(pickers.filter, "bmp File|*.bmp");
        cfg.PlugCfgList->setCurrentCell(1, 1);
        QTest::mouseClick(cfg.btChangeKeyCode, Qt::LeftButton);
        EXPECT_TRUE(cfg.WaitingForKey);
        // Saving is blocked while the dialog waits for a key, and allowed again once the key has
        // come.
        EXPECT_FALSE(cfg.btSavePlugParam->isEnabled());
        EXPECT_FALSE(cfg.LabelPressKey->isHidden());
        // F1 is stored as 112, its Windows virtual-key code, and not as Qt's own much larger key
        // number; it replaces the 65 in the file.
        QTest::keyClick(&cfg, Qt::Key_F1);
        EXPECT_FALSE(cfg.WaitingForKey);
        EXPECT_TRUE(cfg.btSavePlugParam->isEnabled());
        QTest::mouseClick(cfg.btSavePlugParam, Qt::LeftButton);
        return cfg.result();
    };
    Activate(0);
    QTest::mouseClick(d->btPlugCfg, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(app.Read("plugins/CLOCK.plugcfg"), "SKINDIR=/srv/skins\r\nP1KEYCODE=112\r\nBGFILEbmp=x.bmp\r\n");
}

TEST_F(AttachPluginTest, AConfigurationProgramStartsInsteadOfTheEditorUnlessItFails) {
    // The first word is the program, looked for in the plugins folder; the rest become its
    // arguments, here "-cfg".
    app.Write("plugins/CLOCK.plugcfg", "CONFIGTOOL=setup.exe -cfg\r\n");
    Pick("CLOCK.NIVPLUG");
    QTest::mouseClick(d->btTransfertPlug, Qt::LeftButton);
    Activate(0);
    QTest::mouseClick(d->btPlugCfg, Qt::LeftButton);
    ASSERT_EQ(starter.requests.size(), 1u);
    EXPECT_EQ(starter.requests[0].args, (std::vector<std::string>{app.path().string() + "\\plugins\\setup.exe", "-cfg"}));
    // A start that succeeds takes the place of the parameter dialog, so no child dialog was
    // opened.
    EXPECT_TRUE(shown.empty());
    // With the start failing, the same button falls back to the parameter dialog.
    starter.result = false;
    QTest::mouseClick(d->btPlugCfg, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(typeid(*shown[0]), typeid(TPlugCfgDlg));
}

TEST_F(AttachPluginTest, TheCodeEditorShowsThenEditsAndSaves) {
    on_dialog = [&](QDialog& dlg) {
        auto& code = static_cast<TCodeEditorDlg&>(dlg);
        EXPECT_TRUE(code.MemoCode->isReadOnly());
        EXPECT_TRUE(code.btSave->isHidden());
        // The text box uses bare line feeds, while the file on disk has CR LF; the save has to put
        // them back.
        EXPECT_EQ(code.MemoCode->toPlainText(), "Sub PluginInit\nEnd Sub\n");
        QTest::mouseClick(code.btEdit, Qt::LeftButton);
        EXPECT_FALSE(code.MemoCode->isReadOnly());
        EXPECT_FALSE(code.btEdit->isEnabled());
        code.MemoCode->setPlainText("' Horloge \u00e9t\u00e9\nSub PluginInit\nEnd Sub\n");
        QTest::mouseClick(code.btSave, Qt::LeftButton);
        return int(QDialog::Accepted);
    };
    // The code view works from the list of available plug-ins; nothing has been attached in this
    // test.
    Pick("CLOCK.NIVPLUG");
    QTest::mouseClick(d->btViewCode, Qt::LeftButton);
    // Each accented letter is saved as the single byte E9, not as the two bytes of UTF-8, and
    // every line ends in CR LF again.
    EXPECT_EQ(app.Read("plugins/CLOCK.NIVPLUG"), "' Horloge \xE9t\xE9\r\nSub PluginInit\r\nEnd Sub\r\n");
    EXPECT_EQ(prompts.messages.back(), app.path().string() + "\\plugins\\CLOCK.NIVPLUG saved!");
}

} // namespace
} // namespace nivora::studio
