/*
 * Edits the screen resolution as either a mode from a fixed list or a typed width and height.
 * LoadFromConfig copies a VideoModePage into the widgets and SaveToConfig builds a new one from
 * them; both work on the shared ConfigStrings and do nothing while it is null.
 */
#include "studio/main/ui/global_settings_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "studio/main/rules/global_pages.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TGlobalSettingsFrame::TGlobalSettingsFrame(nivora::studio::StudioServices& services, QWidget* parent)
    : TNivoraWizardFrame(services, parent) {
    auto* group = new QGroupBox("Global Settings");
    auto* v = new QVBoxLayout(group);
    CheckShutdown = new QCheckBox("Shutdown PC when Nivora Exits ");
    CheckShutdown->hide();
    v->addWidget(CheckShutdown);
    v->addWidget(new QLabel("Resolution :"));
    auto* avga = new QHBoxLayout;
    RadioArcadeVga = new QRadioButton("ArcadeVGA");
    ComboModes = new QComboBox;
    // The position in this list is the stored value: page.mode is used as the combo index on
    // loading and read back from it on saving, so the order must stay that of ArcadeVgaModes.
    for (const auto mode : nivora::studio::ArcadeVgaModes()) ComboModes->addItem(ToQString(std::string(mode)));
    avga->addWidget(RadioArcadeVga);
    avga->addWidget(ComboModes);
    v->addLayout(avga);
    auto* other = new QHBoxLayout;
    RadioOther = new QRadioButton("Other Video Card");
    EditWidth = new QLineEdit("640");
    EditHeight = new QLineEdit("480");
    other->addWidget(RadioOther);
    other->addWidget(EditWidth);
    other->addWidget(new QLabel("X"));
    other->addWidget(EditHeight);
    v->addLayout(other);
    PanelLayout()->addWidget(group);
    PanelLayout()->addStretch();
    // Both radio buttons end up in the same group box, so Qt unchecks one when the other is
    // checked. Loading therefore only has to check the right one.
    RadioOther->setChecked(true);
}

void TGlobalSettingsFrame::LoadFromConfig() {
    if (!ConfigStrings) return;
    const auto page = nivora::studio::LoadVideoModePage(*ConfigStrings);
    CheckShutdown->setChecked(page.shutdown);
    (page.arcade_vga ? RadioArcadeVga : RadioOther)->setChecked(true);
    ComboModes->setCurrentIndex(page.mode);
    EditWidth->setText(ToQString(page.width));
    EditHeight->setText(ToQString(page.height));
}

void TGlobalSettingsFrame::SaveToConfig() {
    if (!ConfigStrings) return;
    nivora::studio::VideoModePage page;
    // The box is hidden but still carries the loaded value through to the save.
    page.shutdown = CheckShutdown->isChecked();
    page.arcade_vga = RadioArcadeVga->isChecked();
    // Mode and size are both handed over whichever button is checked; arcade_vga tells which of
    // them applies.
    page.mode = ComboModes->currentIndex();
    page.width = FromQString(EditWidth->text());
    page.height = FromQString(EditHeight->text());
    nivora::studio::SaveVideoModePage(*ConfigStrings, page);
}
