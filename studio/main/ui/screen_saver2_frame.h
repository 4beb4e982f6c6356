// "Screen Saver" of the project's global settings: pictures of a folder, snapshots or videos after a
// delay. The choices "images from a specific folder" and "launch a game randomly" have no key the
// front end reads, so they are shown disabled instead of silently writing the other choices off.
#pragma once

#include "studio/main/ui/nivora_wiz_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TScreenSaver2Frame : public TNivoraWizardFrame {
    Q_OBJECT
  public:
    explicit TScreenSaver2Frame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void SaveToConfig() override;
    void LoadScreenSaverSettings() { LoadFromConfig(); }
    void SaveScreenSaverSettings() { SaveToConfig(); }

    QCheckBox* CheckMusic = nullptr;
    QCheckBox* CheckEnabled = nullptr;
    QSpinBox* SpinDelay = nullptr;
    QLineEdit* EditExtension = nullptr;
    QLineEdit* EditFolder = nullptr;
    QPushButton* ButtonFolder = nullptr;
    QCheckBox* CheckFit = nullptr;
    QRadioButton* RadioSnapshots = nullptr;
    QRadioButton* RadioFolder = nullptr;
    QRadioButton* RadioRandomGame = nullptr;
    QRadioButton* RadioVideos = nullptr;
    QSpinBox* SpinActivity = nullptr;
    QLineEdit* EditVideoFolder = nullptr;
    QPushButton* ButtonVideoFolder = nullptr;
    QCheckBox* CheckVideoSound = nullptr;
    QComboBox* ComboVideoMode = nullptr;
    QSpinBox* SpinVideoMax = nullptr;
    QCheckBox* CheckVideoBorder = nullptr;
};
