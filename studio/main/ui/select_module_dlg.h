// "Select Modules to Link": the plug-and-play modules of the program folder.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class TSelectModuleDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TSelectModuleDlg(QWidget* parent = nullptr);
    void Setup(const std::string& app_dir);
    // The selected modules' file names, in list order.
    std::vector<std::string> SelectedModules() const;

    QListWidget* ListBoxModules = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
