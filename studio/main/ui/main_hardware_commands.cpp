// The main window's commands that open the hardware manager and a screen's lighting and joystick
// option pages.
#include <QDialog>

#include "platform/files/files.h"
#include "studio/hardware/ui/gp49_dlg.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "studio/hardware/ui/led_wiz_options_dlg.h"
#include "studio/main/rules/dialog_setup.h"
#include "studio/main/ui/main_guard.h"
#include "studio/main/ui/nivora_studio_main.h"

namespace studio = nivora::studio;

// Builds the hardware dialogs as children of the main window, which owns them, and opens them on
// command, so this has to run before the click handlers below. The two screen commands take the
// selected screen, turn it into dialog arguments, hand those to the dialog, load its contents and
// then run it. The work of each handler goes through Guard, so an error while loading ends as a
// message.
void TNivoraStudioMain::CreateHardwareDialogs() {
    LedWizDlg = new TLedWizDlg(services_.prompts, services_.pickers, app_dir_, this);
    LedWizOptionsDlg = new TLedWizOptionsDlg(services_.prompts, services_.pickers, this);
    GP49Dlg = new TGP49Dlg(services_.prompts, this);
}

void TNivoraStudioMain::HardwareManagerClick() {
    Guard([&] {
        LedWizDlg->FormShow();
        services_.run_dialog(*LedWizDlg);
    });
}

void TNivoraStudioMain::LedWizOptionsClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        const studio::ScreenDialogArgs args = studio::ScreenArgs(project_, index);
        // A screen without its file on disk ends the command here, without a message and before
        // the dialog is touched.
        if (!nivora::files::FileExists(args.FullPath())) return;
        // One dialog object serves every screen, so it is pointed at this screen before its
        // options are loaded.
        LedWizOptionsDlg->Setup(args.config_file, args.screen_name, args.project_dir, args.app_dir);
        LedWizOptionsDlg->LoadOptions();
        services_.run_dialog(*LedWizOptionsDlg);
    });
}

void TNivoraStudioMain::GP49OptionsClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        const studio::ScreenDialogArgs args = studio::ScreenArgs(project_, index);
        if (!nivora::files::FileExists(args.FullPath())) return;
        GP49Dlg->Setup(args.config_file, args.screen_name, args.project_dir, args.app_dir);
        GP49Dlg->FormShow();
        services_.run_dialog(*GP49Dlg);
    });
}
