// "Check Result": the screen check's report, one coloured line per check, which can be saved.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/ui/studio_services.h"

class QListWidget;
class QPushButton;

class TCheckconfigDlg : public QDialog {
    Q_OBJECT
  public:
    TCheckconfigDlg(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // Runs every check and fills the report.
    void FormShow();
    void ButtonSaveClick();

    std::string ConfigPath, ProjectDir, AppDir;
    std::vector<std::string> Report;
    QListWidget* ListResult = nullptr;
    QPushButton* ButtonSave = nullptr;
    QPushButton* ButtonClose = nullptr;

  private:
    nivora::studio::StudioServices& services_;
};
