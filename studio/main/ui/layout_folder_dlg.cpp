/*
 * Hosts a single page of folder settings for one screen. Setup copies the screen's arguments,
 * loads the file and then adjusts the page, so it must run before each showing.
 */
#include "studio/main/ui/layout_folder_dlg.h"

#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/ui/layout_folders_frame.h"

TLayoutFolderDlg::TLayoutFolderDlg(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser, QWidget* parent)
    : TSettingsHostDlg(services, "Layout Folder", parent) {
    LayoutFoldersFrame = new TLayoutFoldersFrame(services, chooser);
    Body()->addWidget(LayoutFoldersFrame);
    order_ = {LayoutFoldersFrame};
}

void TLayoutFolderDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    ConfigPath = args.FullPath();
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
    Selection = args.selection;
    // Checked before LoadPages, so a missing file stops here with the page untouched.
    if (!nivora::files::FileExists(ConfigPath)) throw nivora::studio::StudioError("Cannot open file \"" + ConfigPath + "\".");
    LoadPages(ConfigPath, false);
    LayoutFoldersFrame->AppDir = AppDir;
    // Set both ways each time, so a dialog used for a selection screen unlocks these rows for the
    // next ordinary one.
    for (const char* key : {"SNAPDIR", "SNAPVIDEODIR"}) LayoutFoldersFrame->EnableRow(key, !Selection);
}
