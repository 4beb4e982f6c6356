// "LEDWIZ Options": the lighting keys of one screen's configuration file (LEDWIZDIR, the three mode
// keys, the screen saver's script and timings, the five event scripts, LEDWIZENABLED).
#pragma once

#include <QDialog>
#include <QWidget>
#include <array>
#include <string>

#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class TLedWizConfFrame : public QWidget {
    Q_OBJECT
  public:
    TLedWizConfFrame(nivora::studio::Pickers& pickers, QWidget* parent = nullptr);
    void Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
               const std::string& app_dir);
    // Shows the keys of ConfigFile; every control the keys do not set starts from its default.
    void LoadOptions();
    void ClearChoices();
    // Writes the keys; throws StudioError when the file cannot be written.
    void SaveOptions();
    void btLedWizFolderClick();
    void BtEventClick(int event); // 0 to 4
    void btModeScreenSaverClick();

    std::string ConfigFile;
    std::string ScreenName;
    std::string ProjectDir;
    std::string AppDir;

    QTabWidget* Pages = nullptr;
    QLineEdit* EditLedWizDir = nullptr;
    std::array<QRadioButton*, 7> RadioModeSelection{};
    std::array<QRadioButton*, 9> RadioModeScreenSaver{};
    QLineEdit* EditModeScreenSaver = nullptr;
    QSpinBox* EditDelayLow = nullptr;
    QSpinBox* EditDelayHigh = nullptr;
    std::array<QRadioButton*, 7> RadioModeJeu{};
    std::array<QCheckBox*, 5> CheckBoxEvent{};
    std::array<QLineEdit*, 5> EditEvent{};
    QCheckBox* CheckBoxEnabled = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

  private:
    nivora::studio::Pickers& pickers_;
};

class TLedWizOptionsDlg : public QDialog {
    Q_OBJECT
  public:
    TLedWizOptionsDlg(nivora::studio::Prompts& prompts, nivora::studio::Pickers& pickers, QWidget* parent = nullptr);
    void Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
               const std::string& app_dir);
    void LoadOptions();
    void btOkClick();
    TLedWizConfFrame* Frame = nullptr;

  private:
    nivora::studio::Prompts& prompts_;
};
