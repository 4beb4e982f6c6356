/*
 * Edits the input settings of a project: pointing device, sensitivity, pointer, key repeat delay
 * and joystick. Loading copies an InputPage from ConfigStrings into the widgets, and saving builds
 * a new one from them; both return at once while ConfigStrings is null. The device is stored as
 * the index of its radio button, with -1 for none.
 */
#include "studio/main/ui/input_option_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "studio/main/rules/global_pages.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TInputOptionFrame::TInputOptionFrame(nivora::studio::StudioServices& services, QWidget* parent)
    : TNivoraWizardFrame(services, parent) {
    auto* group = new QGroupBox("Controles");
    auto* form = new QFormLayout(group);
    // The order of these texts fixes the stored numbers: "Mouse / TrackBall" is third and so is
    // saved as mouse_type 2. Moving an entry would change the meaning of existing files.
    const char* kinds[] = {"Keyboard / Joystick / Wheel", "Mouse / Spinner", "Mouse / TrackBall",
                           "Mouse / Light Gun / Touch Screen (Requires Specif Layout) "};
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        RadioMouseType[static_cast<std::size_t>(i)] = new QRadioButton(kinds[i]);
        buttons->addButton(RadioMouseType[static_cast<std::size_t>(i)]);
        form->addRow(RadioMouseType[static_cast<std::size_t>(i)]);
    }
    RadioMouseType[0]->setChecked(true);
    SliderSensitivity = new QSlider(Qt::Horizontal);
    SliderSensitivity->setRange(1, 100);
    SliderSensitivity->setValue(10);
    form->addRow("Spinner / TrackBall / Mouse sensitivity", SliderSensitivity);
    CheckShowPointer = new QCheckBox("Show Pointer");
    form->addRow(CheckShowPointer);
    EditRepeatDelay = new QLineEdit("0");
    form->addRow("Repeat Key Delay :", EditRepeatDelay);
    CheckIgnoreJoystick = new QCheckBox("Ignore USB Joystick (on NivoraFE only)");
    form->addRow(CheckIgnoreJoystick);
    PanelLayout()->addWidget(group);
    PanelLayout()->addStretch();
}

void TInputOptionFrame::LoadFromConfig() {
    if (!ConfigStrings) return;
    const auto p = nivora::studio::LoadInputPage(*ConfigStrings);
    auto* group = RadioMouseType[0]->group();
    // An exclusive group refuses to uncheck its checked button. With button 0 checked and a loaded
    // mouse_type of -1, button 0 would stay on; lifting the rule for the loop lets all four end up
    // unchecked.
    group->setExclusive(false);
    for (int i = 0; i < 4; ++i) RadioMouseType[static_cast<std::size_t>(i)]->setChecked(i == p.mouse_type);
    group->setExclusive(true);
    // The slider holds values to its range of 1 to 100, so a stored 250 shows as 100 and is saved
    // as 100.
    SliderSensitivity->setValue(static_cast<int>(p.sensitivity));
    CheckShowPointer->setChecked(p.show_pointer);
    EditRepeatDelay->setText(ToQString(p.repeat_delay));
    CheckIgnoreJoystick->setChecked(p.ignore_joystick);
}

void TInputOptionFrame::SaveToConfig() {
    if (!ConfigStrings) return;
    nivora::studio::InputPage p;
    // Stays -1 when no button is checked, which LoadFromConfig turns back into four unchecked
    // buttons.
    p.mouse_type = -1;
    for (int i = 0; i < 4; ++i)
        if (RadioMouseType[static_cast<std::size_t>(i)]->isChecked()) p.mouse_type = i;
    p.sensitivity = SliderSensitivity->value();
    p.show_pointer = CheckShowPointer->isChecked();
    p.repeat_delay = FromQString(EditRepeatDelay->text());
    p.ignore_joystick = CheckIgnoreJoystick->isChecked();
    nivora::studio::SaveInputPage(*ConfigStrings, p);
}
