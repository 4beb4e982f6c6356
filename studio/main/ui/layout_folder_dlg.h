// "Layout Folder" of a screen: one page of folders over the screen's configuration file. For a
// selection screen the snapshot folders are shown but cannot be changed.
#pragma once

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/ui/settings_host_dlg.h"

class TLayoutFoldersFrame;
class TSelectLayoutDlg;

class TLayoutFolderDlg : public TSettingsHostDlg {
    Q_OBJECT
  public:
    TLayoutFolderDlg(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser, QWidget* parent = nullptr);
    // Reads the screen's file and hands it to the page; the caller then calls the page's
    // LoadFromConfig. Throws StudioError when the file cannot be read.
    void Setup(const nivora::studio::ScreenDialogArgs& args);

    std::string ConfigPath, ScreenName, ProjectDir, AppDir;
    bool Selection = false;
    TLayoutFoldersFrame* LayoutFoldersFrame = nullptr;
};
