// The main window offscreen: what is enabled before and after a project opens, the screen menus by
// kind, "No Screen Selected!", and whole commands with their dialogs and message boxes answered
// by the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <typeinfo>

#include "platform/files/files.h"
#include "studio/hardware/ui/gp49_dlg.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "studio/hardware/ui/led_wiz_options_dlg.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_folders.h"
#include "studio/main/ui/change_display_order_dlg.h"
#include "studio/main/ui/attach_plugin_dlg.h"
#include "studio/main/ui/control_dlg.h"
#include "studio/main/ui/exception_dlg.h"
#include "studio/main/ui/layout_map_dlg.h"
#include "studio/main/ui/display_names_dlg.h"
#include "studio/main/ui/game_list_dlg.h"
#include "studio/main/ui/game_list_type_dlg.h"
#include "studio/main/ui/external_launcher_dlg.h"
#include "studio/main/ui/help_nivora_dlg.h"
#include "studio/main/ui/new_project_dlg.h"
#include "studio/main/ui/new_screen_dlg.h"
#include "studio/main/ui/nivora_studio_main.h"
#include "studio/main/ui/open_project_dlg.h"
#include "studio/main/ui/checkconfig_dlg.h"
#include "studio/main/ui/control_parent_dlg.h"
#include "studio/main/ui/global_properties_dlg.h"
#include "studio/main/ui/layout_folder_dlg.h"
#include "studio/main/ui/options_dlg.h"
#include "studio/main/ui/selection_screen_dlg.h"
#include "studio/main/ui/startupgame_dlg.h"
#include "studio/main/ui/simple_properties_dlg.h"
#include "tests/studio/main/rules/fake_prompts.h"
#include "tests/studio/main/ui/fake_services.h"
#include "tests/studio/main/ui/qt_test_app.h"
#include "tests/support/temp_dir.h"

namespace nivora::studio {
namespace {

using nivora::testing::TempDir;

// Runs the studio's main window in a temporary program folder with its outside replaced: message
// boxes, pickers, program starts, the clock and modal dialogs are all answered by the test.
// Commands are called as the buttons and menus would call them. A dialog they open reaches the
// runner from MakeWindow(), which notes its type in shown and passes it to the handler set with
// OnDialog(). Most tests write the Demo project, open it through the real open command and pick a
// screen first. Results are read from the widgets, the messages, the recorded starts and the
// files.
QApplication& App() { return testing::TestApp(); }

using testing::FakePickers;
using testing::FixedClock;
using testing::RecordingStarter;

// One temporary program folder per test, with the fakes and the dialog handlers. The window's
// runner points back to this object, so the window, a local of each test, must be gone before the
// fixture is.
class StudioWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        ::setenv("XDG_CONFIG_HOME", (app.path() / "xdg").c_str(), 1);
        app.MakeFolder("plugnplay");
        app.MakeFolder("Projects/icones/small"); // one folder with "projects", as on Windows
        app.Write("nivora", "#!/bin/sh\n");
        std::filesystem::permissions(app / "nivora", std::filesystem::perms::owner_all);
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }

    // Answers the next showing of a dialog of type D with HANDLER.
    template <typename D> void OnDialog(std::function<int(D&)> handler) {
        // Handlers are keyed by the dialog's exact class, which is what makes the unchecked cast
        // hold: the runner looks up the dynamic type, so a handler for a base class would not be
        // found. A handler stays in place for later showings until another one for the same class
        // replaces it.
        handlers[typeid(D).name()] = [handler](QDialog& d) { return handler(static_cast<D&>(d)); };
    }
    std::unique_ptr<TNivoraStudioMain> MakeWindow() {
        auto runner = [this](QDialog& d) {
            // Noted before the lookup, so dialogs without a handler are seen as well; those are
            // answered with Rejected, like a cancel.
            shown.push_back(typeid(d).name());
            auto it = handlers.find(typeid(d).name());
            return it == handlers.end() ? int(QDialog::Rejected) : it->second(d);
        };
        return std::make_unique<TNivoraStudioMain>(app.path().string(), StudioServices{prompts, pickers, starter, clock, runner});
    }
    // A project "Demo": a selection screen at the root with a list screen and a launcher under it.
    void WriteFixtureProject() {
        // The file names carry the kind of screen: .SELECTOR.CFG for a selection screen, .LIST.CFG
        // for a list, and the prefix $run$_ for a launcher. In tree.sav the leading tabs give the
        // depth, so MAME and Calc are children of Main.
        const std::string p = "Projects/Demo/";
        app.Write(p + "Main.SELECTOR.CFG", "IsSelectionScreen=YES\r\nTEMPLATEDIR=" + (app.path() / "layout").string() + "\r\n");
        app.Write(p + "MAME.LIST.CFG", "UseGameList=YES\r\n");
        app.Write(p + "$run$_Calc.LIST.CFG", "RUN=calc\r\nNAME=Calc\r\n");
        app.Write(p + "List.data", "");
        app.Write(p + "listScreens.sav", "Main\r\nMAME\r\nCalc\r\n");
        app.Write(p + "tree.sav", "Main\r\n\tMAME\r\n\tCalc\r\n");
        app.Write(p + "tree.data", "");
    }
    // Goes through the open dialog as a user does, and accepts only if choosing Demo enabled its
    // Open button. This leaves TOpenProjectDlg as an entry in shown, which later checks have to
    // allow for.
    void OpenDemo(TNivoraStudioMain& w) {
        OnDialog<TOpenProjectDlg>([](TOpenProjectDlg& d) {
            auto items = d.ListBoxProjects->findItems("Demo", Qt::MatchExactly);
            if (items.isEmpty()) return int(QDialog::Rejected);
            d.ListBoxProjects->setCurrentItem(items.front());
            d.ListBoxProjectsClick();
            return d.ButtonOpen->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        w.btOpenProjectClick();
    }
    // Makes the screen the current item of the list, which the commands take as their target. A
    // failed ASSERT leaves just this helper.
    void SelectScreen(TNivoraStudioMain& w, const char* name) {
        auto items = w.ListBoxScreens->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name;
        w.ListBoxScreens->setCurrentItem(items.front());
    }

    TempDir app;
    testing::FakePrompts prompts;
    FakePickers pickers;
    RecordingStarter starter;
    FixedClock clock;
    std::map<std::string, std::function<int(QDialog&)>> handlers;
    std::vector<std::string> shown;
};

// The buttons that make sense only with a project open. The tests before and after opening share
// this list, so a new button of that kind belongs in it.
std::vector<QPushButton*> ProjectButtons(TNivoraStudioMain& w) {
    return {w.btProjectProperties, w.btNewScreen, w.btNewExtPrg,  w.btScreenProperties, w.btTestScreen,
            w.btImportConfig,      w.btImportPnp, w.btSaveProject, w.btActivateProject, w.btActivateRun};
}

TEST_F(StudioWindowTest, StartsWithOnlyThreeButtonsAndTheDailyPageOnce) {
    app.Write("projects/helps/daily.html", "<p>Thanks</p>");
    auto w = MakeWindow();
    w->FormShow();
    // The help dialog is the one dialog at start, and it is there because daily.html exists.
    EXPECT_EQ(shown, std::vector<std::string>{typeid(THelpNivoraDlg).name()});
    for (auto* b : {w->btNewProject, w->btOpenProject, w->btExit}) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    for (auto* b : ProjectButtons(*w)) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(w->ListBoxScreens->isEnabled());
    EXPECT_FALSE(w->TreeScreens->isEnabled());
    EXPECT_FALSE(w->MainMenu->isEnabled());
    // In a Qt caption a single & marks the shortcut key, so the doubled one is shown as one
    // ampersand. text() gives it back unchanged.
    EXPECT_EQ(w->btActivateRun->text(), "Activate && Run");

    // Closing while the daily page itself shows keeps it for the next start; today's date keeps it away.
    w->HelpNivoraDlg->ButtonCloseClick();
    EXPECT_FALSE(std::filesystem::exists(app / "date.time"));
    // FixedClock's date with blanks and a line end around it: the comparison has to trim what it
    // reads.
    app.Write("date.time", " 21/12/2026 \r\n");
    shown.clear();
    MakeWindow()->FormShow();
    EXPECT_TRUE(shown.empty());
}

TEST_F(StudioWindowTest, OpeningAProjectEnablesTheRestAndFillsBothViews) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    EXPECT_EQ(w->windowTitle(), "NivoraStudio: [Demo]");
    for (auto* b : ProjectButtons(*w)) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(w->ListBoxScreens->isEnabled());
    EXPECT_TRUE(w->MainMenu->isEnabled());
    ASSERT_EQ(w->ListBoxScreens->count(), 3);
    EXPECT_EQ(w->ListBoxScreens->item(0)->text(), "Main");
    // The three screens make a flat list but a single root in the tree, with MAME and Calc below
    // it.
    ASSERT_EQ(w->TreeScreens->topLevelItemCount(), 1);
    EXPECT_EQ(w->TreeScreens->topLevelItem(0)->childCount(), 2);
    // Selecting a node selects its screen in the list.
    w->TreeScreens->setCurrentItem(w->TreeScreens->topLevelItem(0)->child(0));
    EXPECT_EQ(w->ListBoxScreens->currentItem()->text(), "MAME");
}

TEST_F(StudioWindowTest, AProjectThatCannotBeOpenedLeavesTheWindowAsItWas) {
    WriteFixtureProject();
    // Without the list of screens the project cannot be loaded. One message is expected, and the
    // window may enable its buttons and change its title only once loading has worked.
    std::filesystem::remove(app / "Projects/Demo/listScreens.sav");
    auto w = MakeWindow();
    OpenDemo(*w);
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_FALSE(w->btImportConfig->isEnabled());
    EXPECT_FALSE(w->ListBoxScreens->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Nivora Studio");
}

TEST_F(StudioWindowTest, ScreenMenusShowItemsByKind) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    // Tells what the last popup call left visible. The items are adjusted as the menu opens, so
    // PopupMenuListPopup() must run after each new selection and before this is asked.
    auto visible = [&](const char* caption) { return w->ListMenuItem(caption)->isVisible(); };

    SelectScreen(*w, "MAME");
    ASSERT_TRUE(w->PopupMenuListPopup());
    EXPECT_FALSE(visible("Change SubScreens Display Order"));
    EXPECT_TRUE(visible("View / Attach GameList"));

    SelectScreen(*w, "Main");
    ASSERT_TRUE(w->PopupMenuListPopup());
    EXPECT_TRUE(visible("Change SubScreens Display Order"));
    for (const char* hidden : {"View / Attach GameList", "Remove GameList", "Define Exceptions", "Define Exclude List"})
        EXPECT_FALSE(visible(hidden)) << hidden;

    SelectScreen(*w, "Calc");
    ASSERT_TRUE(w->PopupMenuListPopup());
    std::vector<std::string> kept;
    for (QAction* a : w->PopupMenuList->actions())
        if (a->isVisible()) kept.push_back(a->text().toStdString());
    // Checked as a whole list in menu order, so an item added to the menu must be decided for
    // launchers too.
    EXPECT_EQ(kept, (std::vector<std::string>{"New Screen", "New External Program Launcher", "Add To Hierarchy",
                                              "Properties", "Layout Mapping", "Associate Image", "Associate Video",
                                              "Parental Control", "Delete Screen", "Rebuild/Repair List"}));

    // The tree has its own menu with the same rule: for Main, a selection screen, there is no
    // start-up game but there is a display order.
    w->TreeScreens->setCurrentItem(w->TreeScreens->topLevelItem(0));
    ASSERT_TRUE(w->PopupMenuTreePopup());
    EXPECT_FALSE(w->TreeMenuItem("Define a Start Up game")->isVisible());
    EXPECT_TRUE(w->TreeMenuItem("Change SubScreens Display Order")->isVisible());
}

TEST_F(StudioWindowTest, CommandsWithoutASelectionSayNoScreenSelected) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    // clearSelection() leaves the current row in place, and some commands go by the tree. All
    // three steps are needed to have no screen chosen anywhere.
    w->ListBoxScreens->clearSelection();
    w->ListBoxScreens->setCurrentRow(-1);
    w->TreeScreens->setCurrentItem(nullptr);
    // Pointers to members let one loop check every command. Messages are cleared on each pass, so
    // each command must say it exactly once.
    for (auto command : {&TNivoraStudioMain::btTestScreenClick, &TNivoraStudioMain::DeleteScreenClick,
                         &TNivoraStudioMain::PurgeClick, &TNivoraStudioMain::RemoveFromHierarchyClick,
                         &TNivoraStudioMain::btScreenPropertiesClick}) {
        prompts.messages.clear();
        (w.get()->*command)();
        EXPECT_EQ(prompts.messages, std::vector<std::string>{"No Screen Selected!"});
    }
    prompts.messages.clear();
    EXPECT_FALSE(w->PopupMenuListPopup());
    EXPECT_FALSE(w->PopupMenuTreePopup());
    EXPECT_EQ(prompts.messages, (std::vector<std::string>{"No Screen Selected!", "No Screen Selected!"}));
    // The test command was among those called, so it has to stop before it starts the front end.
    EXPECT_TRUE(starter.requests.empty());
}

TEST_F(StudioWindowTest, NewProjectRefusesAnExistingNameAndAsksAgain) {
    app.MakeFolder("Projects/Taken");
    // Each showing of the dialog uses up one name, so the loop in the command must end at the
    // third: an empty vector has no front().
    std::vector<std::string> names = {"Taken", "..\\Escape", "Fresh"};
    OnDialog<TNewProjectDlg>([&](TNewProjectDlg& d) {
        d.EditProjectName->setText(QString::fromStdString(names.front()));
        names.erase(names.begin());
        return int(QDialog::Accepted);
    });
    auto w = MakeWindow();
    w->btNewProjectClick();
    // Two refusals, one for the existing folder and one for the name with a path in it. The
    // confirmation below is asked just for Fresh, so refused names do not get that far.
    ASSERT_EQ(prompts.messages.size(), 2u) << ::testing::PrintToString(prompts.messages);
    EXPECT_EQ(prompts.messages[0], "A Project with the same name already exists, please choose another name.");
    EXPECT_EQ(prompts.questions, std::vector<std::string>{"Do you confirm the creation of : Fresh ?"});
    EXPECT_TRUE(std::filesystem::is_directory(app / "Projects/Fresh/images"));
    EXPECT_FALSE(std::filesystem::exists(app.path().parent_path() / "Escape"));
    EXPECT_TRUE(w->btNewScreen->isEnabled());
}

TEST_F(StudioWindowTest, BuildActivateAndRunAProject) {
    OnDialog<TNewProjectDlg>([](TNewProjectDlg& d) {
        d.EditProjectName->setText("Arcade");
        return int(QDialog::Accepted);
    });
    auto w = MakeWindow();
    w->btNewProjectClick();
    // Activate && Run with an empty tree: refused, and the front end is not started.
    w->btActivateRunClick();
    // An empty tree has no root screen for the front end to begin with.
    EXPECT_EQ(prompts.messages.back(), "Nothing in the hierarchy, can not activate!");
    EXPECT_TRUE(starter.requests.empty());

    // Pairs a screen name with the radio button that chooses its kind, as a pointer to member
    // because the dialog does not exist yet.
    struct NewScreen {
        const char* name;
        QRadioButton* TNewScreenDlg::*kind;
    };
    // A new screen's property dialog, confirmed as it opens.
    OnDialog<TSelectionScreenDlg>([](TSelectionScreenDlg& d) {
        d.ButtonOkClick();
        return d.result();
    });
    OnDialog<TSimplePropertiesDlg>([](TSimplePropertiesDlg& d) {
        d.ButtonOkClick();
        return d.result();
    });
    for (const NewScreen& s : {NewScreen{"Menu", &TNewScreenDlg::RadioButtonConfSelector},
                               NewScreen{"MAME", &TNewScreenDlg::RadioButtonGameList},
                               NewScreen{"Music", &TNewScreenDlg::RadioButtonJukeBox},
                               NewScreen{"Clips", &TNewScreenDlg::RadioButtonJukeBoxVideo}}) {
        // Set again on each pass to replace the handler of the pass before. It refers to s, so it
        // must not be used once the loop has ended.
        OnDialog<TNewScreenDlg>([&](TNewScreenDlg& d) {
            d.EditScreenName->setText(s.name);
            (d.*s.kind)->setChecked(true);
            d.ButtonOkClick();
            return d.result();
        });
        w->btNewScreenClick();
    }
    OnDialog<TExternalLauncherDlg>([](TExternalLauncherDlg& d) {
        d.EditName->setText("Calc");
        d.EditCommandeLine->setText("galculator");
        d.ButtonOkClick();
        return d.result();
    });
    w->btNewExtPrgClick();
    // Four screens from the loop and the launcher.
    ASSERT_EQ(w->ListBoxScreens->count(), 5);

    SelectScreen(*w, "Menu");
    w->TreeScreensDragDrop(-1); // the first drop on the empty tree makes the root
    // The root's id is the drop target for the other four, which become its children.
    const int root = w->Project().Tree().Root();
    for (const char* child : {"MAME", "Music", "Clips", "Calc"}) {
        SelectScreen(*w, child);
        // As in a real drag, the target is asked whether it accepts before the drop is made.
        ASSERT_TRUE(w->TreeScreensDragOver(root));
        w->TreeScreensDragDrop(root);
    }
    // The root's list gets one line per child in the order of the drops. Each file name shows its
    // kind, such as .JUKE.CFG for the jukebox and .JUKEVID.CFG for the video jukebox.
    EXPECT_EQ(app.Read("Projects/Arcade/Menu.SELECTOR.CFG.CONFLIST"),
              "MAME.LIST.CFG\r\nMusic.JUKE.CFG\r\nClips.JUKEVID.CFG\r\n$run$_Calc.LIST.CFG\r\n");

    w->btActivateRunClick();
    // Activating points the front end at the root screen, with a Windows path, since the stored
    // paths use backslashes.
    EXPECT_EQ(app.Read("config.nivora"), "ConfigName=" + app.path().string() + "\\Projects\\Arcade\\Menu.SELECTOR.CFG\r\n");
    // One request, so the refused attempt with the empty tree started nothing.
    ASSERT_EQ(starter.requests.size(), 1u);
    EXPECT_EQ(starter.requests[0].args, std::vector<std::string>{"nivora.exe"});

    SelectScreen(*w, "MAME");
    w->btTestScreenClick();
    ASSERT_EQ(starter.requests.size(), 2u);
    // A screen test passes its file on the command line and so needs no activation.
    EXPECT_EQ(starter.requests[1].args,
              (std::vector<std::string>{"nivora.exe", "-testscreen:" + app.path().string() + "\\Projects\\Arcade\\MAME.LIST.CFG"}));
}

TEST_F(StudioWindowTest, ACompanionToolThatIsNotInstalledIsReported) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    // The temporary program folder holds no such tool. The check also relies on none being on the
    // PATH of the machine that runs the tests.
    w->RunPandexoClick();
    EXPECT_EQ(prompts.messages.back(), "Pandexo is not installed. Put it in the studio's folder or on the PATH.");
    EXPECT_TRUE(starter.requests.empty());
}

TEST_F(StudioWindowTest, TheHardwareDialogsOpenFromTheirMenus) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    SelectScreen(*w, "MAME");
    std::string lighting_file;
    OnDialog<TLedWizOptionsDlg>([&](TLedWizOptionsDlg& d) {
        // Read while the dialog is open, since this is where the path of the selected screen's
        // file has to have arrived. Rejected then closes it without saving.
        lighting_file = d.Frame->ConfigFile;
        return int(QDialog::Rejected);
    });
    w->ListMenuItem("LedWiz options")->trigger();
    w->ListMenuItem("GP49Wiz options")->trigger();
    // Main menu entries are found by caption among all nested actions. A caption that changes
    // makes the loop trigger nothing, and the check on shown below fails.
    for (QAction* a : w->MainMenu->findChildren<QAction*>())
        if (a->text() == "Ledwiz / GPWiz Manager") a->trigger();
    EXPECT_EQ(lighting_file, app.path().string() + "\\Projects\\Demo\\MAME.LIST.CFG");
    // Opening the project put its own dialog into shown first, so just the last three entries are
    // compared.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{typeid(TLedWizOptionsDlg).name(), typeid(TGP49Dlg).name(),
                                        typeid(TLedWizDlg).name()}));
}

TEST_F(StudioWindowTest, TheListEditorsAndTheKeyEditorOpenFromTheirMenus) {
    WriteFixtureProject();
    // The editors look at the disk before they show: the game list needs an existing ROM folder
    // and the layout map a layout with a subfolder. Without these their dialogs would not reach
    // the runner.
    app.Write("roms/pacman.zip", "");
    app.MakeFolder("layouts/mame/arcade");
    app.Write("Projects/Demo/MAME.LIST.CFG", "UseGameList=YES\r\nROMDIR=" + (app / "roms").string() +
                                                 "\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=layouts\\mame\r\n");
    auto w = MakeWindow();
    OpenDemo(*w);
    SelectScreen(*w, "MAME");
    // Neither of the two real modes, so a dialog that did not open cannot pass for mode 0.
    unsigned char mode = 9;
    OnDialog<TGameListDlg>([&](TGameListDlg& d) {
        mode = d.ExcludeMode;
        return int(QDialog::Rejected);
    });
    w->ListMenuItem("View / Attach GameList")->trigger();
    EXPECT_EQ(mode, 0);
    w->ListMenuItem("Define Exclude List")->trigger();
    EXPECT_EQ(mode, 1);
    w->ListMenuItem("Change Display Names")->trigger();
    w->ListMenuItem("Define Exceptions")->trigger();
    w->ListMenuItem("Layout Mapping")->trigger();
    w->ListMenuItem("Attach Plug'ins")->trigger();
    std::string app_dir;
    OnDialog<TControlDlg>([&](TControlDlg& d) {
        app_dir = d.AppDir;
        return int(QDialog::Rejected);
    });
    for (QAction* a : w->MainMenu->findChildren<QAction*>())
        if (a->text() == "Configure") a->trigger();
    EXPECT_EQ(app_dir, app.path().string());
    // The full order, beginning with the open dialog. TGameListDlg appears twice, once per mode.
    EXPECT_EQ(shown, (std::vector<std::string>{typeid(TOpenProjectDlg).name(), typeid(TGameListDlg).name(), typeid(TGameListDlg).name(),
                                               typeid(TDisplayNamesDlg).name(), typeid(TExceptionDlg).name(), typeid(TLayoutMapDlg).name(),
                                               typeid(TAttachPluginDlg).name(), typeid(TControlDlg).name()}));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
}

TEST_F(StudioWindowTest, AGameListTypeIsChosenFirstAndAnImportIsCopied) {
    WriteFixtureProject();
    // Without UseGameList the screen has no list type yet, so the command asks for one first. The
    // ROM folder does not exist, which matters for the second call.
    app.Write("Projects/Demo/MAME.LIST.CFG", "ROMDIR=C:\\Nowhere\r\n");
    app.Write("outside/list.txt", "pacman.zip\r\n");
    auto w = MakeWindow();
    OpenDemo(*w);
    SelectScreen(*w, "MAME");
    OnDialog<TGameListTypeDlg>([](TGameListTypeDlg& d) {
        d.RadioExternalList->setChecked(true);
        d.bitOkClick();
        return d.result();
    });
    // The file the user would pick, outside the project. Its content must end up in the project
    // under the screen's own name.
    pickers.file = (app / "outside/list.txt").string();
    w->ListMenuItem("View / Attach GameList")->trigger();
    const std::string cfg = app.path().string() + "\\Projects\\Demo\\MAME.LIST.CFG";
    EXPECT_EQ(app.Read("Projects/Demo/MAME.LIST.CFG.GAMELIST"), "pacman.zip\r\n");
    EXPECT_EQ(ReadConfigValue(cfg, "UseGameList"), "YES");
    EXPECT_EQ(ReadConfigValue(cfg, "GAMELIST"), cfg + ".GAMELIST");
    // Now a game list: the editor, whose missing ROM folder stops it before it shows.
    w->ListMenuItem("View / Attach GameList")->trigger();
    EXPECT_EQ(prompts.messages.back(), "Rom Directory defined in your screen does not exists!");
    // The editor asks FormShow() first, and a refusal there means that the dialog is not handed to
    // the runner.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), typeid(TGameListDlg).name()), 0);
}

TEST_F(StudioWindowTest, AMissingIconFolderKeepsThePluginMenu) {
    // Takes away a folder that SetUp() made. The failed listing gives one message, and building
    // the window must still go on to the plug-ins.
    std::filesystem::remove_all(app / "Projects/icones");
    app.Write("NivoraStudioPlugins/Tool.so", "");
    auto w = MakeWindow();
    EXPECT_EQ(prompts.messages.size(), 1u) << "the listing's error";
    ASSERT_EQ(w->PluginMenu->actions().size(), 1);
    // The menu shows the library's file name without its extension.
    EXPECT_EQ(w->PluginMenu->actions()[0]->text(), "Tool");
}

TEST(StudioFirstStart, AFreshFolderGetsTheStudiosFoldersAndReachesTheMainWindow) {
    // A first start on a new cabinet folder: the studio's own folders come from the build's studio
    // folder (as main does from the program file's folder); the window opens without a message,
    // with the six screen icons drawn at build time.
    App();
    // A plain TEST with its own folder, because the fixture's SetUp() would already have made the
    // icon folders.
    TempDir fresh;
    ::setenv("XDG_CONFIG_HOME", (fresh.path() / "xdg").c_str(), 1);
    // The answer names the folders that were copied. This must come before the window is built,
    // which lists the icons.
    EXPECT_EQ(SeedStudioFolders(fresh.path(), NIVORA_STUDIO_FOLDER),
              (std::vector<std::string>{"icones", "EmulatorTemplates", "helps"}));
    testing::FakePrompts prompts;
    FakePickers pickers;
    RecordingStarter starter;
    FixedClock clock;
    TNivoraStudioMain w(fresh.path().string(),
                        StudioServices{prompts, pickers, starter, clock, [](QDialog&) { return int(QDialog::Rejected); }});
    w.show();
    // Lets events queued by show() run, so that a message they cause is seen by the checks below.
    QApplication::processEvents();
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front();
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(w.ComboBoxIcones->count(), 6);
    const auto names = files::ListFolder(fresh.path().string() + "\\Projects\\icones", "*.BMP");
    // An ASSERT, because the loop below uses these names by index up to 5.
    ASSERT_EQ(names.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(w.ComboBoxIcones->itemIcon(i).isNull()) << i;
        // Each icon exists twice under the same name, 32 by 32 here and 16 by 16 in the folder
        // small.
        const QPixmap big(QString::fromStdString((fresh / "Projects/icones" / names[i]).string()));
        const QPixmap small(QString::fromStdString((fresh / "Projects/icones/small" / names[i]).string()));
        EXPECT_EQ(big.size(), QSize(32, 32)) << names[i];
        EXPECT_EQ(small.size(), QSize(16, 16)) << names[i];
    }
    EXPECT_FALSE(files::ListFolder(fresh.path().string() + "\\Projects\\EmulatorTemplates", "*.emutpl").empty());
    EXPECT_TRUE(std::filesystem::exists(fresh / "Projects/helps/English/index.html"));
}

TEST_F(StudioWindowTest, ExitWithoutAProjectWritesNothing) {
    auto w = MakeWindow();
    // Counted after the window is built, so files that building it may create do not matter; just
    // the exit is measured.
    const auto before = std::distance(std::filesystem::recursive_directory_iterator(app.path()), {});
    w->btExitClick();
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(app.path()), {}), before);
}

TEST_F(StudioWindowTest, ImportLayoutReportsWhereItWent) {
    WriteFixtureProject();
    app.Write("src/Neon/layout.cfg", "L\r\n");
    pickers.folder = (app / "src/Neon").string();
    auto w = MakeWindow();
    OpenDemo(*w);
    w->ImportLayoutClick();
    // The layout is copied below projects\layouts under the name of the picked folder, here Neon.
    EXPECT_EQ(prompts.messages.back(), "Layout has been imported in NivoraStudio in :" + app.path().string() + "\\projects\\layouts\\Neon");
    w->ImportLayoutClick();
    // Neon is taken by now, so the clock's tick count, 1234 from FixedClock, is added to the name
    // and the first copy stays as it is.
    EXPECT_EQ(prompts.messages.back(), "Layout has been imported in NivoraStudio in :" + app.path().string() + "\\projects\\layouts\\Neon_1234");
    // Opening Demo had put its name in the title; after an import it is back to the plain one.
    EXPECT_EQ(w->windowTitle(), "Nivora Studio");
}

TEST_F(StudioWindowTest, EditingALauncherRewritesItsOwnFile) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    SelectScreen(*w, "Calc");
    OnDialog<TExternalLauncherDlg>([](TExternalLauncherDlg& d) {
        // The name is part of the launcher's file name, $run$_Calc.LIST.CFG, so editing leaves it
        // locked and changes just the command.
        EXPECT_FALSE(d.EditName->isEnabled());
        EXPECT_EQ(d.EditCommandeLine->text(), "calc");
        d.EditCommandeLine->setText("gnome-calculator --mode=advanced");
        d.ButtonOkClick();
        return d.result();
    });
    w->btScreenPropertiesClick();
    // The RUN line is replaced where it stood and NAME is kept, so no second file or key appears.
    EXPECT_EQ(app.Read("Projects/Demo/$run$_Calc.LIST.CFG"), "RUN=gnome-calculator --mode=advanced\r\nNAME=Calc\r\n");
    EXPECT_TRUE(prompts.messages.empty()) << ::testing::PrintToString(prompts.messages);
}

TEST_F(StudioWindowTest, DisplayOrderMovesEntriesAndSwitchesSortingOff) {
    WriteFixtureProject();
    // The order comes from this file, not from the tree. Sub has no screen file in the project and
    // is still shown and kept.
    app.Write("Projects/Demo/Main.SELECTOR.CFG.CONFLIST", "MAME.LIST.CFG\r\n$run$_Calc.LIST.CFG\r\nSub.SELECTOR.CFG\r\n");
    auto w = MakeWindow();
    OpenDemo(*w);
    SelectScreen(*w, "Main");
    OnDialog<TChangeDisplayOrderDlg>([](TChangeDisplayOrderDlg& d) {
        EXPECT_EQ(d.ListBoxOrder->item(0)->text(), "MAME");
        EXPECT_EQ(d.ListBoxOrder->item(2)->text(), "Sub");
        d.ListBoxOrder->setCurrentRow(0);
        // Up on the first entry changes nothing. Two steps down then give Calc, MAME, Sub and
        // Calc, Sub, MAME, and the third finds MAME at the end.
        d.ButtonUpClick(); // the first stays first
        d.ButtonDownClick();
        d.ButtonDownClick();
        d.ButtonDownClick(); // the last stays last
        d.ButtonSaveClick();
        return d.result();
    });
    w->ChangeDisplayOrderClick();
    EXPECT_EQ(app.Read("Projects/Demo/Main.SELECTOR.CFG.CONFLIST"),
              "$run$_Calc.LIST.CFG\r\nSub.SELECTOR.CFG\r\nMAME.LIST.CFG\r\n");
    const std::string cfg = app.Read("Projects/Demo/Main.SELECTOR.CFG");
    // With sorting left on, the order chosen by hand would not show, so both keys are switched off
    // in the screen's file.
    EXPECT_NE(cfg.find("SORTED=NO\r\nSORTED2=NO\r\n"), std::string::npos) << cfg;
}

TEST_F(StudioWindowTest, ANewScreenJoinsOnlyWhenItsPropertyDialogIsConfirmed) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    OnDialog<TNewScreenDlg>([](TNewScreenDlg& d) {
        d.EditScreenName->setText("Later");
        d.RadioButtonGameList->setChecked(true);
        d.ButtonOkClick();
        return d.result();
    });
    w->btNewScreenClick();  // its property dialog is cancelled
    // No handler is set for this dialog yet, so the runner cancelled it. The screen must then
    // leave neither a list entry nor a file.
    EXPECT_EQ(shown.back(), typeid(TSimplePropertiesDlg).name());
    EXPECT_EQ(w->ListBoxScreens->count(), 3);
    EXPECT_FALSE(std::filesystem::exists(app / "Projects/Demo/Later.LIST.CFG"));
    OnDialog<TSimplePropertiesDlg>([](TSimplePropertiesDlg& d) {
        d.ButtonOkClick();
        return d.result();
    });
    // The same name is accepted now, since the cancelled attempt left nothing behind that would
    // count as a duplicate.
    w->btNewScreenClick();
    EXPECT_EQ(w->ListBoxScreens->count(), 4);
    EXPECT_TRUE(std::filesystem::exists(app / "Projects/Demo/Later.LIST.CFG"));
}

TEST_F(StudioWindowTest, ScreenMenusOpenTheSettingDialogs) {
    WriteFixtureProject();
    auto w = MakeWindow();
    OpenDemo(*w);
    SelectScreen(*w, "MAME");
    // Pairs a menu caption with the class its dialog must have. To cover another setting dialog,
    // add a line.
    const struct {
        const char* caption;
        const char* dialog;
    } items[] = {
        {"Options", typeid(TOptionsDlg).name()},
        {"Define Layout folders", typeid(TLayoutFolderDlg).name()},
        {"Parental Control", typeid(TControlParentDlg).name()},
        {"Check Screen", typeid(TCheckconfigDlg).name()},
        {"Properties", typeid(TSimplePropertiesDlg).name()},
    };
    for (const auto& item : items) {
        // Cleared on each pass, so a command that opens two dialogs, or none, is caught by the
        // size check.
        shown.clear();
        w->ListMenuItem(item.caption)->trigger();
        ASSERT_EQ(shown.size(), 1u) << item.caption;
        EXPECT_EQ(shown[0], item.dialog) << item.caption;
    }
    shown.clear();
    w->TreeMenuItem("Define a Start Up game")->trigger();
    EXPECT_EQ(shown, std::vector<std::string>{typeid(TStartupgamedlg).name()});
    shown.clear();
    w->btProjectPropertiesClick();
    EXPECT_EQ(shown, std::vector<std::string>{typeid(TGlobalPropertiesDlg).name()});
    // Cancelled, nothing was written: the screen's file is as it was and no global file appeared.
    EXPECT_EQ(app.Read("Projects/Demo/MAME.LIST.CFG"), "UseGameList=YES\r\n");
    // The project properties have a file of their own, which may appear only once they are
    // confirmed.
    EXPECT_FALSE(std::filesystem::exists(app / "Projects/Demo/NivoraGlobal.cfg"));
    // The selection screen's properties open the selection dialog.
    SelectScreen(*w, "Main");
    shown.clear();
    // The same button as for any other screen; the kind of the selected screen decides which
    // dialog opens.
    w->btScreenPropertiesClick();
    EXPECT_EQ(shown, std::vector<std::string>{typeid(TSelectionScreenDlg).name()});
}

} // namespace
} // namespace nivora::studio
