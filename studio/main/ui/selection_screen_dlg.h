// "Selection Screen": the basic keys of a selection screen, whose entries are other screens. Opened
// for a new selection screen (its file is written only on OK) and from the screen's properties.
#pragma once

#include <QDialog>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/screen_properties.h"
#include "studio/main/ui/studio_services.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class TSelectLayoutDlg;

class TSelectionScreenDlg : public QDialog {
    Q_OBJECT
  public:
    TSelectionScreenDlg(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser, QWidget* parent = nullptr);
    // A new screen's values (every control reset).
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    // The existing file's values.
    void LoadConfig();
    void LayoutClick();
    void ButtonOkClick();

    nivora::studio::ScreenDialogArgs Args;
    QLineEdit* EditLayout = nullptr;
    QPushButton* ButtonLayout = nullptr;
    QComboBox* ComboOrientation = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    void Show(const nivora::studio::SelectionScreenValues& values);
    nivora::studio::StudioServices& services_;
    TSelectLayoutDlg& chooser_;
};
