// "GP49 Wiz options": whether the screen switches the GP-Wiz49 boards, and their mode while the
// front end shows the screen (GPWIZENABLED, GPWIZFRONTENDMODE, GPWIZFRONTENDMODEIDX).
#pragma once

#include <QDialog>
#include <QWidget>
#include <string>

#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class TGP49Frame : public QWidget {
    Q_OBJECT
  public:
    explicit TGP49Frame(QWidget* parent = nullptr);
    void Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
               const std::string& app_dir);
    void LoadOptions();
    // Throws StudioError when the file cannot be written.
    void SaveOptions();

    std::string ConfigFile;
    std::string ScreenName;
    std::string ProjectDir;
    std::string AppDir;
    QCheckBox* CheckBoxEnabled = nullptr;
    QComboBox* ComboMode = nullptr;
};

class TGP49Dlg : public QDialog {
    Q_OBJECT
  public:
    TGP49Dlg(nivora::studio::Prompts& prompts, QWidget* parent = nullptr);
    void Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
               const std::string& app_dir);
    // Loads the screen's keys; called before each showing.
    void FormShow();
    void btOkClick();

    std::string ConfigFile;
    std::string ScreenName;
    std::string ProjectDir;
    std::string AppDir;
    TGP49Frame* Frame = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

  private:
    nivora::studio::Prompts& prompts_;
};
