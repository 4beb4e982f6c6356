// "Convert Ini to Nivora Filter File": turns the sections of category ".ini" files into filters.
#pragma once

#include <QDialog>
#include <string>

#include "studio/main/ui/studio_services.h"

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class TInitConvertDialog : public QDialog {
    Q_OBJECT
  public:
    TInitConvertDialog(nivora::studio::Prompts& prompts, nivora::studio::Pickers& pickers, QWidget* parent = nullptr);
    // The ".ini" files of the folder now listed (the program folder until one is picked).
    void FormShow();
    void btFolderClick();
    void btConvertClick();

    std::string AppDir;
    std::string ListedFolder;
    QLineEdit* EditFolder = nullptr;
    QPushButton* btFolder = nullptr;
    QListWidget* FileListBox = nullptr;
    QPushButton* btConvert = nullptr;
    QProgressBar* Gauge = nullptr;

  private:
    void ListIniFiles();
    nivora::studio::Prompts& prompts_;
    nivora::studio::Pickers& pickers_;
    bool folder_picked_ = false;
};
