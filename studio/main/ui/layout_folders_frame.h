// The page of "Layout Folder": the screen's layout folder (chosen from the layout store) and its
// media and game-information folders.
#pragma once

#include "studio/main/ui/field_frame.h"

class TSelectLayoutDlg;

class TLayoutFoldersFrame : public TFieldFrame {
    Q_OBJECT
  public:
    TLayoutFoldersFrame(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser, QWidget* parent = nullptr);
    void LayoutClick();
    // Enables or disables a row's field and button.
    void EnableRow(const std::string& key, bool enabled);

    std::string AppDir;

  private:
    TSelectLayoutDlg& chooser_;
    std::map<std::string, QPushButton*> buttons_;
};
