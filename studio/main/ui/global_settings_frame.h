// "Video Options" of the project's global settings: the screen resolution, either an ArcadeVGA card
// mode or a width and height for any other card. Its hidden shutdown box is written before "Global
// Options" writes the visible one.
#pragma once

#include "studio/main/ui/nivora_wiz_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class TGlobalSettingsFrame : public TNivoraWizardFrame {
    Q_OBJECT
  public:
    explicit TGlobalSettingsFrame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void SaveToConfig() override;

    QCheckBox* CheckShutdown = nullptr;
    QRadioButton* RadioArcadeVga = nullptr;
    QRadioButton* RadioOther = nullptr;
    QComboBox* ComboModes = nullptr;
    QLineEdit* EditWidth = nullptr;
    QLineEdit* EditHeight = nullptr;
};
