// "External Program Launcher": a screen entry that runs a program.
#pragma once

#include <QDialog>
#include <string>

#include "studio/main/rules/dialog_setup.h"

class QLineEdit;
class QPushButton;

namespace nivora::studio {
class StudioProject;
class Pickers;
} // namespace nivora::studio

class TExternalLauncherDlg : public QDialog {
    Q_OBJECT
  public:
    TExternalLauncherDlg(nivora::studio::Pickers& pickers, QWidget* parent = nullptr);
    void SetProject(nivora::studio::StudioProject* project) { project_ = project; }
    // Editing an existing launcher: its file in the project folder.
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // Fills the fields from the file's RUN and NAME; the name can no longer change.
    void LoadConfig();
    void FormShow();
    void ButtonBrowseClick();
    void ButtonOkClick();
    void ButtonCancelClick();

    QLineEdit* EditCommandeLine = nullptr;
    QLineEdit* EditName = nullptr;
    QPushButton* ButtonBrowse = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
    std::string ConfigFile;
    bool Accepted = false;
    bool EditMode = false;

  private:
    nivora::studio::Pickers& pickers_;
    nivora::studio::StudioProject* project_ = nullptr;
    std::string edit_file_;
};
