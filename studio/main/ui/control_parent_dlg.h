// "Parental Control": protects one screen with a six-key code, kept hashed in the screen's access
// file. Ticking the box needs a code; "Define" can be cancelled and keeps the old one.
#pragma once

#include <QDialog>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/parental_control.h"
#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TPasswordDlg;

class TControlParentDlg : public QDialog {
    Q_OBJECT
  public:
    TControlParentDlg(nivora::studio::StudioServices& services, TPasswordDlg& capture, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    void FormShow();
    void DefineClick();
    void ButtonOkClick();

    std::string ConfigPath, ScreenName, ProjectDir, AppDir;
    QCheckBox* CheckEnabled = nullptr;
    QLineEdit* EditPassword = nullptr;
    QPushButton* ButtonDefine = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    nivora::studio::StudioServices& services_;
    TPasswordDlg& capture_;
    nivora::studio::AccessState loaded_;
    std::string captured_;
};
