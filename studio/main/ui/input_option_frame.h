// "Input Options" of the project's global settings: the kind of pointing device, its sensitivity,
// the pointer, the key repeat delay and the USB joystick.
#pragma once

#include <array>

#include "studio/main/ui/nivora_wiz_frame.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSlider;

class TInputOptionFrame : public TNivoraWizardFrame {
    Q_OBJECT
  public:
    explicit TInputOptionFrame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);
    void LoadFromConfig() override;
    void SaveToConfig() override;

    std::array<QRadioButton*, 4> RadioMouseType{};
    QSlider* SliderSensitivity = nullptr;
    QCheckBox* CheckShowPointer = nullptr;
    QLineEdit* EditRepeatDelay = nullptr;
    QCheckBox* CheckIgnoreJoystick = nullptr;
};
