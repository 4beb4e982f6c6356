// "New Screen": the screen's name and what it displays. OK refuses an empty name, a name that
// cannot name a file and a name a screen of any kind already has.
#pragma once

#include <QDialog>

#include "studio/main/rules/screen_object.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nivora::studio {
class StudioProject;
}

class TNewScreenDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TNewScreenDlg(QWidget* parent = nullptr);
    // The project whose folder the name is checked against.
    void Setup(nivora::studio::StudioProject* project) { project_ = project; }
    nivora::studio::ScreenKind ChosenKind() const;
    void ButtonOkClick();

    QLineEdit* EditScreenName = nullptr;
    QRadioButton* RadioButtonGameList = nullptr;
    QRadioButton* RadioButtonConfSelector = nullptr;
    QRadioButton* RadioButtonJukeBox = nullptr;
    QRadioButton* RadioButtonJukeBoxVideo = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    nivora::studio::StudioProject* project_ = nullptr;
};
