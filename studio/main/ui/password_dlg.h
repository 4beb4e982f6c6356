// "Define password": captures six keys of the cabinet's set (letters, upper-cased; digits; the
// blank). The progress line never shows the typed characters. Escape cancels and keeps the old code.
#pragma once

#include <QDialog>
#include <string>

#include "studio/main/rules/parental_control.h"

class QLabel;

class TPasswordDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TPasswordDlg(QWidget* parent = nullptr);
    // Starts a new capture.
    void FormShow();
    // The six characters captured (upper case), "" until the capture is complete.
    std::string Sequence() const;

    QLabel* LabelProgress = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    nivora::studio::CodeCapture capture_;
};
