// "Screen Properties": the basic keys of a list screen or jukebox, with the emulator templates.
// Created for each use. Opening writes nothing; OK writes every key in one save and, for a template
// that uses the emulator-closing wrapper, installs it and reports what was and was not done.
#pragma once

#include <QDialog>

#include "studio/main/rules/dialog_setup.h"
#include "studio/main/rules/screen_properties.h"
#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSelectLayoutDlg;

class TSimplePropertiesDlg : public QDialog {
    Q_OBJECT
  public:
    TSimplePropertiesDlg(nivora::studio::StudioServices& services, TSelectLayoutDlg& chooser, QWidget* parent = nullptr);
    void Setup(const nivora::studio::ScreenDialogArgs& args);
    void LoadConfig();
    void TemplateChange(int index);
    void EmulatorBrowseClick();
    void LayoutClick();
    void ButtonOkClick();

    nivora::studio::ScreenDialogArgs Args;
    nivora::studio::SimpleProperties Props;
    bool Loaded = false;

    QComboBox* ComboTemplates = nullptr;
    QLineEdit* EditEmulator = nullptr;
    QPushButton* ButtonEmulator = nullptr;
    QLineEdit* EditRomFolder = nullptr;
    QPushButton* ButtonRomFolder = nullptr;
    QLineEdit* EditSnapFolder = nullptr;
    QPushButton* ButtonSnapFolder = nullptr;
    QLineEdit* EditLayout = nullptr;
    QPushButton* ButtonLayout = nullptr;
    QLineEdit* EditRomExtension = nullptr;
    QLineEdit* EditSnapExtension = nullptr;
    QLineEdit* EditCommand = nullptr;
    QComboBox* ComboOrientation = nullptr;
    QCheckBox* CheckWrapper = nullptr;
    QLabel* LabelRomFolder = nullptr;
    QLabel* LabelRomExtension = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;

  private:
    void FillTemplates();
    void ShowProps();
    void ReadControls();
    nivora::studio::StudioServices& services_;
    TSelectLayoutDlg& chooser_;
    std::vector<QWidget*> emulator_rows_;
};
