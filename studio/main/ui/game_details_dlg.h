// "Details": the display title of one row of the multi-emulator list.
#pragma once

#include <QDialog>

class QLineEdit;

class TGAMEDetailsDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGAMEDetailsDlg(QWidget* parent = nullptr);
    QLineEdit* EditEnhDescrption = nullptr;
    QLineEdit* EditEnhROM = nullptr;
    QLineEdit* EditEnhConfig = nullptr;
};
