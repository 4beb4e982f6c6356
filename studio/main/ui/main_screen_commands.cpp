// The commands of the main window: projects, screens, the hierarchy, activation and launches.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <filesystem>

#include "platform/files/files.h"
#include "studio/main/rules/activation.h"
#include "studio/main/rules/autostart.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/layout_import.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/rules/studio_plugins.h"
#include "studio/main/ui/change_display_order_dlg.h"
#include "studio/main/ui/external_launcher_dlg.h"
#include "studio/main/ui/help_dlg.h"
#include "studio/main/ui/main_guard.h"
#include "studio/main/ui/new_project_dlg.h"
#include "studio/main/ui/new_screen_dlg.h"
#include "studio/main/ui/nivora_studio_main.h"
#include "studio/main/ui/open_project_dlg.h"
#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/select_module_dlg.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

// Carries out the main window's commands on the open project: creating and opening projects,
// editing screens and the hierarchy, activating, importing and starting tools. A typical handler
// resolves the selection, asks through a dialog or picker, calls a rule function on project_, and
// then refreshes the lists that show the changed data. project_ holds the state the handlers
// share, so the refresh has to follow the change. Errors thrown inside Guard become messages and
// skip the rest of its block. RequireScreen reports a missing selection itself, so its callers
// just return on a negative index.
int TNivoraStudioMain::RequireScreen() {
    const int index = SelectedScreen();
    if (index < 0) services_.prompts.Message(studio::kNoScreenSelected);
    return index;
}

void TNivoraStudioMain::NotYetAvailableClick(const std::string& caption, bool needs_screen) {
    // The order of the test matters: RequireScreen shows a message when nothing is selected, so it
    // is called only for commands that need a screen.
    if (needs_screen && RequireScreen() < 0) return;
    services_.prompts.Message(NotAvailableText(caption));
}

// --- projects ---

void TNivoraStudioMain::btNewProjectClick() {
    Guard([&] {
        // A refused name shows the reason and asks again, while cancelling the dialog or declining
        // the confirmation leaves the command. The open project is saved before each round, ahead
        // of Create replacing it.
        for (;;) {
            project_.SaveIfLoaded();
            if (services_.run_dialog(*NewProjectDlg) != QDialog::Accepted) return;
            const std::string name = FromQString(NewProjectDlg->EditProjectName->text());
            if (auto refusal = project_.RefuseNewProjectName(name)) {
                services_.prompts.Message(*refusal);
                continue;
            }
            if (!services_.prompts.Confirm("Do you confirm the creation of : " + name + " ?")) return;
            project_.Create(name);
            break;
        }
        EnableProject();
        RefreshScreenList(-1);
        RefreshTree(-1);
    });
}

void TNivoraStudioMain::btOpenProjectClick() {
    Guard([&] {
        project_.SaveIfLoaded();
        OpenProjectDlg->Setup(app_dir_);
        if (services_.run_dialog(*OpenProjectDlg) != QDialog::Accepted) return;
        const std::string name = FromQString(OpenProjectDlg->SelectedProject);
        try {
            project_.Open(name);
        } catch (...) {
            // The project that was open stays open, as it was.
            RefreshScreenList(-1);
            RefreshTree(-1);
            // Rethrown so that Guard shows the error. The title change and EnableProject below are
            // thus reached only when the project really opened.
            throw;
        }
        setWindowTitle("NivoraStudio: [" + ToQString(name) + "]");
        EnableProject();
        RefreshScreenList(-1);
        RefreshTree(-1);
    });
}

void TNivoraStudioMain::btSaveProjectClick() {
    Guard([&] { project_.SaveIfLoaded(); });
}


void TNivoraStudioMain::btExitClick() {
    // The save has a Guard of its own, so a failure is shown and the exit still goes on.
    Guard([&] { project_.SaveIfLoaded(); });
    // Set before close(), because Qt delivers the close event inside that call.
    exiting_ = true;
    close();
    QApplication::quit();
}

// --- screens ---

void TNivoraStudioMain::btNewScreenClick() {
    Guard([&] {
        if (!project_.ProjectLoaded()) return;
        if (services_.run_dialog(*NewScreenDlg) != QDialog::Accepted) return;
        const auto screen = studio::MakeScreen(NewScreenDlg->ChosenKind(), FromQString(NewScreenDlg->EditScreenName->text()));
        // The screen joins the project when its property dialog is confirmed, which writes its file.
        const studio::ScreenDialogArgs args{screen.Config, screen.Name, project_.ProjectDir(), app_dir_, screen.ScreenType != 0};
        // False means there is no file to load yet. The screen exists only in memory up to here,
        // so cancelling the properties leaves the project without it.
        if (!RunScreenProperties(args, false)) return;
        const int index = project_.AddScreen(screen);
        RefreshScreenList(index);
    });
}

void TNivoraStudioMain::btNewExtPrgClick() {
    Guard([&] {
        if (!project_.ProjectLoaded()) return;
        ExternalLauncherDlg->EditName->clear();
        ExternalLauncherDlg->EditMode = false;
        // The result is read from this flag and not from run_dialog. The dialog is reused, so a
        // true left from an earlier use would add a launcher after a cancel.
        ExternalLauncherDlg->Accepted = false;
        ExternalLauncherDlg->FormShow();
        services_.run_dialog(*ExternalLauncherDlg);
        if (!ExternalLauncherDlg->Accepted) return;
        const int index = studio::AddLauncher(project_, FromQString(ExternalLauncherDlg->EditName->text()));
        RefreshScreenList(index);
    });
}

void TNivoraStudioMain::btScreenPropertiesClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        const auto& s = project_.Screens()[static_cast<std::size_t>(index)];
        if (!nivora::files::FileExists(ScreenPathOf(index))) return;
        // Launchers and screens are kept in the same list, so the config name decides which dialog
        // can edit the entry.
        if (studio::IsLauncherFile(s.Config)) {
            ExternalLauncherDlg->Setup(studio::ScreenArgs(project_, index));
            ExternalLauncherDlg->LoadConfig();
            ExternalLauncherDlg->EditMode = true;
            ExternalLauncherDlg->FormShow();
            services_.run_dialog(*ExternalLauncherDlg);
        } else {
            RunScreenProperties(studio::ScreenArgs(project_, index), true);
        }
        // Runs whether the dialog was accepted or cancelled; neither result is looked at here.
        RefreshPreview();
    });
}

void TNivoraStudioMain::DeleteScreenClick() {
    Guard([&] {
        // The list is rebuilt only when DeleteScreen reports a deletion.
        if (project_.DeleteScreen(SelectedScreen())) RefreshScreenList(-1);
    });
}

void TNivoraStudioMain::RebuildListClick() {
    Guard([&] {
        // Reads the screens into the project again first, since the list is drawn from the
        // project's data.
        project_.LoadScreens();
        RefreshScreenList(-1);
    });
}

void TNivoraStudioMain::RemoveGameListClick() {
    Guard([&] { studio::RemoveGameList(project_, SelectedScreen()); });
}

void TNivoraStudioMain::PurgeClick() {
    Guard([&] { studio::Purge(project_, SelectedScreen()); });
}

// Copies a chosen file into the project's images folder under the screen's own name, so the
// picture or video is tied to the screen by file name alone. For a screen snes.cfg and the
// extension .png the target is images\snes.png, whatever the chosen file was called. A file
// already there is replaced.
void TNivoraStudioMain::AssociateFile(const char* title, const char* filter, const char* extension) {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        auto chosen = services_.pickers.OpenFile(title, filter);
        if (!chosen) return;
        // Read in full before the target is written, so a source that cannot be opened leaves an
        // earlier image or video in place.
        auto bytes = nivora::files::ReadWholeFile(*chosen);
        if (!bytes) throw studio::StudioError("Cannot open file \"" + *chosen + "\".");
        const std::string base = studio::StripExtension(project_.Screens()[static_cast<std::size_t>(index)].Config);
        const std::string target = project_.InProject("images\\" + base + extension);
        std::error_code ec;
        // The error code keeps this call from throwing. If the folder could not be made, the write
        // below fails and reports the target path.
        std::filesystem::create_directories(nivora::files::ToNative(project_.InProject("images")), ec);
        if (!nivora::files::WriteFileAtomic(target, *bytes)) throw studio::StudioError("Cannot write file \"" + target + "\".");
        // Checked after the video is stored, so the message is a reminder and does not undo the
        // association. An image counts when it has the same base name, such as images\snes.png
        // beside images\snes.avi.
        if (std::string(extension) == ".avi" && !nivora::files::FileExists(project_.InProject("images\\" + base + ".png")))
            services_.prompts.Message("you associated a video, but Nivora need also you associate an image, please associate an image too");
    });
}

void TNivoraStudioMain::AssociateImageClick() { AssociateFile("Associate Image", "Portable Network Graphics (*.png)|*.png", ".png"); }
void TNivoraStudioMain::AssociateVideoClick() { AssociateFile("Associate Video", "Video (*.avi)|*.avi", ".avi"); }

void TNivoraStudioMain::ChangeDisplayOrderClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    ChangeDisplayOrderDlg->Setup(studio::ScreenArgs(project_, index));
    services_.run_dialog(*ChangeDisplayOrderDlg);
}

// --- hierarchy ---

void TNivoraStudioMain::AddToHierarchyClick() {
    Guard([&] {
        // Taken before the change, because the tree is refreshed afterwards and the same node is
        // needed again to expand it.
        const int node = SelectedNode();
        const int added = project_.AddToHierarchy(SelectedScreen(), node);
        project_.SaveIfLoaded();
        // With a node selected the refresh gets that node; with none selected (a negative index)
        // it gets the one just added.
        RefreshTree(node >= 0 ? node : added);
        if (QTreeWidgetItem* item = ItemOfNode(node)) item->setExpanded(true);
    });
}

void TNivoraStudioMain::RemoveFromHierarchyClick() {
    Guard([&] {
        // A removal that did not happen leaves the tree, and what is open in it, alone.
        if (project_.RemoveFromHierarchy(SelectedNode())) RefreshTree(-1);
    });
}

void TNivoraStudioMain::ResyncTreeClick() {
    Guard([&] {
        project_.Resync();
        RefreshTree(-1);
    });
}

// --- activation and launches ---

void TNivoraStudioMain::btActivateProjectClick() {
    Guard([&] { studio::Activate(project_); });
}

void TNivoraStudioMain::btActivateRunClick() {
    // Stays false when Activate throws, since Guard catches the exception before the assignment
    // takes place. A failed activation therefore never starts the front end.
    bool activated = false;
    Guard([&] { activated = studio::Activate(project_); });
    // The front end starts only on what activation wrote.
    if (activated) studio::StartTool(project_, services_.starter, studio::FrontEndRequest(project_));
}

void TNivoraStudioMain::btTestScreenClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] { studio::StartTool(project_, services_.starter, studio::TestScreenRequest(project_, index)); });
}

void TNivoraStudioMain::OpenLayoutInEditorClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] { studio::StartTool(project_, services_.starter, studio::LayoutEditorRequest(project_, index)); });
}

void TNivoraStudioMain::RunPandexoClick() {
    Guard([&] { studio::StartTool(project_, services_.starter, studio::PandexoRequest(project_)); });
}

void TNivoraStudioMain::btImportConfigClick() {
    Guard([&] {
        // A cancelled picker and an import that yields no file both end the command quietly,
        // before a screen is added.
        auto chosen = services_.pickers.OpenFile("Import Config", "Nivora Config File|*.cfg");
        if (!chosen) return;
        auto file = studio::ImportConfigFile(project_, *chosen, false);
        if (!file) return;
        // The kind of the screen is worked out from the imported file and not asked from the user.
        const int index = studio::AddImportedScreen(project_, *file, studio::IsImportedSelection(*file));
        RefreshScreenList(index);
    });
}

void TNivoraStudioMain::btImportPnpClick() {
    Guard([&] {
        SelectModuleDlg->Setup(app_dir_);
        if (services_.run_dialog(*SelectModuleDlg) != QDialog::Accepted) return;
        // Nothing is imported until the dialog is accepted, and the screen list is refreshed once
        // for the whole selection.
        studio::ImportModules(project_, SelectModuleDlg->SelectedModules());
        RefreshScreenList(-1);
    });
}

void TNivoraStudioMain::ImportLayoutClick() {
    auto chosen = services_.pickers.SelectFolder("Please specify a directory");
    // A folder name made only of blanks is treated like a cancel.
    if (!chosen || studio::Trim(*chosen).empty()) return;
    setWindowTitle("Importing Layout... please wait!");
    // The cursor is set outside Guard and restored after it. Guard does not let a standard
    // exception through, so a failed import also gets its normal cursor back. Qt stacks override
    // cursors, so each set needs its own restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string target;
    Guard([&] { target = studio::ImportLayout(app_dir_, *chosen, services_.clock.TickCount()); });
    QApplication::restoreOverrideCursor();
    setWindowTitle("Nivora Studio");
    // The target is still empty when the import threw, which keeps the success message from
    // following the error message.
    if (!target.empty()) services_.prompts.Message("Layout has been imported in NivoraStudio in :" + target);
}

void TNivoraStudioMain::StartupItemClick() {
    Guard([&] {
        // Qt has already toggled the item when the click arrives, so the checked state is what the
        // user now wants.
        if (StartupItem->isChecked())
            studio::AddToStartup(services_.prompts, "NivoraFE", app_dir_ + "\\Nivora.exe", false);
        else
            studio::RemoveFromStartup(services_.prompts, "NivoraFE");
    });
    // The mark is set from the actual startup state, so a change that failed does not leave it
    // showing the wish instead of the fact.
    StartupItem->setChecked(studio::IsInStartup("NivoraFE"));
}

void TNivoraStudioMain::PluginItemClick(const std::string& file) {
    // A plug-in may be called without a screen, so SelectedScreen is used in place of
    // RequireScreen and the config name is then empty.
    const int index = SelectedScreen();
    const std::string config = index >= 0 ? project_.Screens()[static_cast<std::size_t>(index)].Config : std::string();
    studio::CallStudioPlugin(app_dir_, file, config, project_.ProjectDir());
}

void TNivoraStudioMain::HelpClick() {
    HelpDlg->AppDir = app_dir_;
    HelpDlg->FormShow();
    // Shown with show() and not through run_dialog, so the command returns at once and the main
    // window stays usable beside the help.
    HelpDlg->show();
}

void TNivoraStudioMain::AboutClick() {
    services_.prompts.Message("NivoraStudio 0.1\r\nThe studio of the Nivora cabinet front end.");
}
