// The main window's commands that open the list editors, the key editor and the plug-in dialogs.
#include "platform/files/files.h"
#include "studio/main/ui/control_dlg.h"
#include "studio/main/ui/main_guard.h"
#include "studio/main/ui/nivora_studio_main.h"

namespace studio = nivora::studio;

void TNivoraStudioMain::CreateListEditors() {
    ControlDlg = new TControlDlg(services_.prompts, services_.run_dialog, this);
}

void TNivoraStudioMain::ControlsConfigureClick() {
    Guard([&] {
        ControlDlg->AppDir = app_dir_;
        services_.run_dialog(*ControlDlg);
    });
}
