// "Exception Command": the games of a screen that the front end starts with a command of their own.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/main/rules/prompts.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TExceptionDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TExceptionDlg(nivora::studio::Prompts& prompts, QWidget* parent = nullptr);
    // The screen's configuration file name, its name and the project folder.
    void Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
               const std::string& app_dir);
    void FormShow();
    void ButtonAddClick();
    void ButtonDelClick();
    void btOkClick();
    std::vector<std::string> Lines() const;

    std::string ConfigFile, ScreenName, ProjectDir, AppDir;
    QComboBox* ComboBoxListGame = nullptr;
    QLineEdit* EditCmdLine = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonDel = nullptr;
    QListWidget* ListBoxCommand = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* bCancel = nullptr;

  private:
    nivora::studio::Prompts& prompts_;
};
