// The main window's commands that open the setting pages and the screen dialogs: project
// properties, screen properties (also for a new screen), options, layout folders, parental
// control, the start-up game and the screen check.
#include <memory>

#include "platform/files/files.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/ui/checkconfig_dlg.h"
#include "studio/main/ui/control_parent_dlg.h"
#include "studio/main/ui/global_properties_dlg.h"
#include "studio/main/ui/layout_folder_dlg.h"
#include "studio/main/ui/layout_folders_frame.h"
#include "studio/main/ui/main_guard.h"
#include "studio/main/ui/nivora_studio_main.h"
#include "studio/main/ui/options_dlg.h"
#include "studio/main/ui/password_dlg.h"
#include "studio/main/ui/select_layout_dlg.h"
#include "studio/main/ui/selection_screen_dlg.h"
#include "studio/main/ui/simple_properties_dlg.h"
#include "studio/main/ui/startupgame_dlg.h"

namespace studio = nivora::studio;

// Builds the setting dialogs and runs them for the project or for the selected screen. The
// password and layout pickers are made first, because the other dialogs take references to them
// and would otherwise be handed a null object. The handlers set up a dialog, load its contents
// where it has a separate step for that, and then run it. RunScreenProperties is also the last
// step of creating a screen, where its result decides whether the screen joins the project.
void TNivoraStudioMain::CreateSettingDialogs() {
    PasswordDlg = new TPasswordDlg(this);
    SelectLayoutDlg = new TSelectLayoutDlg(services_, this);
    OptionsDlg = new TOptionsDlg(services_, app_dir_, this);
    GlobalPropertiesDlg = new TGlobalPropertiesDlg(services_, *PasswordDlg, this);
    LayoutFolderDlg = new TLayoutFolderDlg(services_, *SelectLayoutDlg, this);
    SelectionScreenDlg = new TSelectionScreenDlg(services_, *SelectLayoutDlg, this);
    CheckconfigDlg = new TCheckconfigDlg(services_, this);
    ControlParentDlg = new TControlParentDlg(services_, *PasswordDlg, this);
    Startupgamedlg = new TStartupgamedlg(services_, this);
}

void TNivoraStudioMain::btProjectPropertiesClick() {
    Guard([&] {
        if (!project_.ProjectLoaded()) return;
        // The project's settings live in one file in its own folder, so no screen has to be
        // selected, only a project loaded.
        GlobalPropertiesDlg->Setup(project_.ProjectDir() + "\\NivoraGlobal.cfg");
        services_.run_dialog(*GlobalPropertiesDlg);
    });
}

// Picks the dialog by args.selection and returns true only when the user accepted. For a new
// screen existing is false and LoadConfig is left out, since its file is not written until the
// dialog is confirmed.
bool TNivoraStudioMain::RunScreenProperties(const studio::ScreenDialogArgs& args, bool existing) {
    if (args.selection) {
        SelectionScreenDlg->Setup(args);
        if (existing) SelectionScreenDlg->LoadConfig();
        return services_.run_dialog(*SelectionScreenDlg) == QDialog::Accepted;
    }
    // Created for each use, so no control keeps another screen's state.
    auto dialog = std::make_unique<TSimplePropertiesDlg>(services_, *SelectLayoutDlg, this);
    dialog->Setup(args);
    if (existing) dialog->LoadConfig();
    // The result is computed before the dialog is destroyed on return. Deleting a QObject also
    // takes it off its parent's child list, so the main window does not delete it a second time.
    return services_.run_dialog(*dialog) == QDialog::Accepted;
}

void TNivoraStudioMain::OptionsClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        // This dialog needs only the full path of the screen's file, not the separate arguments
        // the other pages take.
        OptionsDlg->Setup(studio::ScreenArgs(project_, index).FullPath());
        services_.run_dialog(*OptionsDlg);
    });
}

void TNivoraStudioMain::LayoutFoldersClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        // Tested before Setup, so a screen whose file is gone ends the command without a message.
        if (!nivora::files::FileExists(ScreenPathOf(index))) return;
        LayoutFolderDlg->Setup(studio::ScreenArgs(project_, index));
        // The folders are loaded into the frame inside the dialog, after Setup has told the dialog
        // which screen it is for.
        LayoutFolderDlg->LayoutFoldersFrame->LoadFromConfig();
        services_.run_dialog(*LayoutFolderDlg);
        // Done after a cancel as well, as the dialog's result is not looked at.
        RefreshPreview();
    });
}

void TNivoraStudioMain::ParentalControlClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        if (!nivora::files::FileExists(ScreenPathOf(index))) return;
        ControlParentDlg->Setup(studio::ScreenArgs(project_, index));
        // The dialog is kept between uses, so it is filled again for this screen before it is run.
        ControlParentDlg->FormShow();
        services_.run_dialog(*ControlParentDlg);
    });
}

void TNivoraStudioMain::StartupGameClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        Startupgamedlg->Setup(studio::ScreenArgs(project_, index));
        Startupgamedlg->FormShow();
        services_.run_dialog(*Startupgamedlg);
    });
}

void TNivoraStudioMain::CheckScreenClick() {
    const int index = RequireScreen();
    if (index < 0) return;
    Guard([&] {
        CheckconfigDlg->Setup(studio::ScreenArgs(project_, index));
        // Fills the dialog for the screen given in Setup; it has to come before run_dialog, which
        // returns only when the user is done.
        CheckconfigDlg->FormShow();
        services_.run_dialog(*CheckconfigDlg);
    });
}
