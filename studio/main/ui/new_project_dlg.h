// "New Project": asks for the project's name.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TNewProjectDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TNewProjectDlg(QWidget* parent = nullptr);
    QLineEdit* EditProjectName = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
