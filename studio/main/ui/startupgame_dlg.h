// "Select startup rom": a game the front end starts as soon as the screen is entered, or a random one.
#pragma once

#include <QDialog>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/parental_control.h"
#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QListWidget;
class QPushButton;

class TStartupgamedlg : public QDialog {
    Q_OBJECT
  public:
    TStartupgamedlg(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    void FormShow();
    void ButtonOkClick();

    std::string ConfigPath, ProjectDir, AppDir;
    QCheckBox* CheckRunAtStart = nullptr;
    QCheckBox* CheckRandom = nullptr;
    QListWidget* ListRoms = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    nivora::studio::StudioServices& services_;
    nivora::studio::StartupGame game_;
};
