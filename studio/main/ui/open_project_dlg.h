// "Select Project": the projects of the program folder's "Projects".
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

class TOpenProjectDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TOpenProjectDlg(QWidget* parent = nullptr);
    // Lists the projects of APP_DIR; "Open" is disabled until one is clicked.
    void Setup(const std::string& app_dir);
    void ListBoxProjectsClick();

    QListWidget* ListBoxProjects = nullptr;
    QPushButton* ButtonOpen = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QString SelectedProject;
};
