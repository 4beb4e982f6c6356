// "Game List Type Selection": the kind of list a screen gets first.
#pragma once

#include <QDialog>

class QRadioButton;

class TGameListTypeDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TGameListTypeDlg(QWidget* parent = nullptr);
    // Clears the three flags (the choice of the last opening stays selected).
    void FormShow();
    void bitOkClick();

    bool EnhancedListChosen = false;
    bool SimpleListChosen = false;
    bool ExternalListChosen = false;
    QRadioButton* RadioSimpleGameList = nullptr;
    QRadioButton* RadioEnhList = nullptr;
    QRadioButton* RadioExternalList = nullptr;
};
