// The main window's commands that open the list editors, the key editor and the plug-in dialogs.
#include <QDialog>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/ui/attach_plugin_dlg.h"
#include "studio/main/ui/control_dlg.h"
#include "studio/main/ui/display_names_dlg.h"
#include "studio/main/ui/exception_dlg.h"
#include "studio/main/ui/game_list_dlg.h"
#include "studio/main/ui/game_list_type_dlg.h"
#include "studio/main/ui/init_convert_dialog.h"
#include "studio/main/ui/layout_map_dlg.h"
#include "studio/main/ui/main_guard.h"
#include "studio/main/ui/multi_emu_list_dlg.h"
#include "studio/main/ui/nivora_studio_main.h"

namespace studio = nivora::studio;

// Builds the list, key, plug-in and conversion dialogs as children of the main window and opens
// them from its menu commands. The dialogs are reused, so each handler first passes in the current
// screen or folder, then lets the dialog fill itself, then runs it; some fills can refuse, and the
// dialog is then not run. The screen commands begin with RequireScreen, which has already told the
// user when it returns a negative index. Guard wraps each handler, so a StudioError thrown in the
// middle stops the remaining steps and is shown as a message.
void TNivoraStudioMain::CreateListEditors() {
    ControlDlg = new TControlDlg(services_.prompts, services_.run_dialog, this);
    GameListDlg = new TGameListDlg(services_.prompts, this);
    GameListTypeDlg = new TGameListTypeDlg(this);
    DisplayNamesDlg = new TDisplayNamesDlg(services_.prompts, this);
    ExceptionDlg = new TExceptionDlg(services_.prompts, this);
    MultiEmuListDlg = new TMultiEmuListDlg(services_.prompts, services_.pickers, services_.run_dialog, this);
    LayoutMapDlg = new TLayoutMapDlg(services_.prompts, this);
    AttachPluginDlg = new TAttachPluginDlg(services_, this);
    InitConvertDialog = new TInitConvertDialog(services_.prompts, services_.pickers, this);
}

// Works on the whole installation and not on a screen, so no selection is required and the
// application folder is all the dialog is given.
void TNivoraStudioMain::ControlsConfigureClick() {
    Guard([&] {
        ControlDlg->AppDir = app_dir_;
        services_.run_dialog(*ControlDlg);
    });
}

void TNivoraStudioMain::IniToFilterClick() {
    Guard([&] {
        InitConvertDialog->AppDir = app_dir_;
        InitConvertDialog->FormShow();
        services_.run_dialog(*InitConvertDialog);
    });
}

void TNivoraStudioMain::AttachGameListClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        const studio::ScreenDialogArgs args = studio::ScreenArgs(project_, index);
        const std::string path = args.FullPath();
        const studio::ConfigFile config = studio::ConfigFile::Load(path);
        // Only the exact text "YES" counts as in use; any other value leaves the flag false.
        bool game_list = config.Get("UseGameList") == "YES";
        bool enhanced = config.Get("UseEnhanceList") == "YES";
        bool import = false;
        // The kind of list is asked for only when the screen uses neither. With UseGameList set to
        // YES the question is skipped and the simple list opens directly, so an import can be
        // reached only through this dialog.
        if (!game_list && !enhanced) {
            GameListTypeDlg->FormShow();
            if (services_.run_dialog(*GameListTypeDlg) != QDialog::Accepted) return;
            game_list = GameListTypeDlg->SimpleListChosen;
            enhanced = GameListTypeDlg->EnhancedListChosen;
            import = GameListTypeDlg->ExternalListChosen;
        }
        if (game_list) {
            GameListDlg->Setup(args);
            // The exclude list command shares this dialog and sets the mode to 1, so it has to be
            // set back on each use.
            GameListDlg->ExcludeMode = 0;
            // A refused fill or a cancel ends the whole command. When both flags are set, the
            // enhanced list below therefore opens only after the simple one was accepted.
            if (!GameListDlg->FormShow() || services_.run_dialog(*GameListDlg) != QDialog::Accepted) return;
        }
        if (enhanced) {
            MultiEmuListDlg->Setup(args);
            MultiEmuListDlg->FormShow();
            if (services_.run_dialog(*MultiEmuListDlg) != QDialog::Accepted) return;
        }
        if (import) {
            const auto file = services_.pickers.OpenFile("Select a Game List file", "All files|*.*");
            if (!file) return;
            // The source is read completely before anything is written, so an unreadable file
            // leaves the present list and config as they were.
            const auto bytes = nivora::files::ReadWholeFile(*file);
            if (!bytes) throw studio::StudioError("Cannot open file \"" + *file + "\".");
            // The suffix is added after the full config name: a screen file snes.cfg gets the list
            // snes.cfg.GAMELIST beside it.
            const std::string list = path + ".GAMELIST";
            if (!nivora::files::WriteFileAtomic(list, *bytes)) throw studio::StudioError("Cannot write file \"" + list + "\".");
            // The config is changed last, once the list is on disk, so a failed list write never
            // leaves it naming a list that was not written.
            studio::ConfigFile updated = studio::ConfigFile::Load(path);
            updated.Set("UseGameList", "YES");
            updated.Set("GAMELIST", list);
            updated.Save(path);
        }
    });
}

void TNivoraStudioMain::DefineExcludeListClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        GameListDlg->Setup(studio::ScreenArgs(project_, index));
        // Mode 1 must be set before FormShow, because the same dialog may still hold 0 from
        // attaching a game list.
        GameListDlg->ExcludeMode = 1;
        if (GameListDlg->FormShow()) services_.run_dialog(*GameListDlg);
    });
}

void TNivoraStudioMain::ChangeDisplayNamesClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        DisplayNamesDlg->Setup(studio::ScreenArgs(project_, index));
        DisplayNamesDlg->FormShow();
        services_.run_dialog(*DisplayNamesDlg);
    });
}
void TNivoraStudioMain::DefineExceptionsClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        const studio::ScreenDialogArgs args = studio::ScreenArgs(project_, index);
        if (!nivora::files::FileExists(args.FullPath())) return;
        ExceptionDlg->Setup(args.config_file, args.screen_name, args.project_dir, args.app_dir);
        ExceptionDlg->FormShow();
        services_.run_dialog(*ExceptionDlg);
    });
}
void TNivoraStudioMain::LayoutMappingClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        LayoutMapDlg->Setup(studio::ScreenArgs(project_, index));
        if (LayoutMapDlg->FormShow()) services_.run_dialog(*LayoutMapDlg);
    });
}
void TNivoraStudioMain::AttachPluginsClick() {
    Guard([&] {
        const int index = RequireScreen();
        if (index < 0) return;
        AttachPluginDlg->Setup(studio::ScreenArgs(project_, index));
        AttachPluginDlg->FormShow();
        services_.run_dialog(*AttachPluginDlg);
    });
}
