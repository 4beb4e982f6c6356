/*
 * Builds the settings form for the screen saver and moves its values between the widgets and the
 * project's configuration. The constructor creates the widgets with their ranges and starting
 * values. LoadFromConfig then fills them from a page struct, and SaveToConfig gathers them into a
 * new struct and writes it back. Both do nothing while ConfigStrings is null. Parsing and writing
 * of the keys is left to the page functions, so this code only converts between widget values and
 * struct fields.
 */
#include "studio/main/ui/screen_saver2_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "studio/main/rules/global_pages.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

namespace {

// Puts a field and its button side by side for one form row. Adding them to the layout makes the
// new row widget their parent; the row gets its own parent when the caller adds it to the form.
QWidget* WithButton(QWidget* field, QPushButton* button) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    // Without this the layout's default margins would set the field in from the other form rows.
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(field);
    h->addWidget(button);
    return row;
}

} // namespace

TScreenSaver2Frame::TScreenSaver2Frame(nivora::studio::StudioServices& services, QWidget* parent)
    : TNivoraWizardFrame(services, parent) {
    auto* group = new QGroupBox("Screen Saver");
    auto* form = new QFormLayout(group);
    CheckEnabled = new QCheckBox("Enabled");
    form->addRow(CheckEnabled);
    SpinDelay = new QSpinBox;
    // The range runs from 1 second to 345600000 ms, which is 96 hours and still fits an int. The
    // starting value of 180000 ms is 3 minutes, and each step is 1 second.
    SpinDelay->setRange(1000, 345600000);
    SpinDelay->setSingleStep(1000);
    SpinDelay->setValue(180000);
    SpinDelay->setSuffix(" Milliseconds");
    form->addRow("Delay :", SpinDelay);
    RadioSnapshots = new QRadioButton("Display Snapshots");
    RadioFolder = new QRadioButton("Display images from a specific folder :");
    RadioRandomGame = new QRadioButton("Launch a game (or music if jukebox) randomly");
    RadioVideos = new QRadioButton("Displays Videos :");
    // An explicit group gives LoadFromConfig an object whose exclusivity it can switch off for a
    // moment. The frame owns the group.
    auto* choices = new QButtonGroup(this);
    for (auto* r : {RadioSnapshots, RadioFolder, RadioRandomGame, RadioVideos}) choices->addButton(r);
    form->addRow(RadioSnapshots);
    form->addRow(RadioFolder);
    EditExtension = new QLineEdit("PNG");
    form->addRow("Images Extension :", EditExtension);
    EditFolder = new QLineEdit;
    // The path can't be typed here; it comes from the browse button or from the configuration. The
    // video folder below can be typed as well.
    EditFolder->setReadOnly(true);
    EditFolder->setEnabled(false);
    ButtonFolder = new QPushButton("...");
    form->addRow("Images Folder  :", WithButton(EditFolder, ButtonFolder));
    CheckFit = new QCheckBox("Fit image to screen ");
    form->addRow(CheckFit);
    CheckMusic = new QCheckBox("display images while music plays (jukebox only).");
    form->addRow(CheckMusic);
    form->addRow(RadioRandomGame);
    SpinActivity = new QSpinBox;
    SpinActivity->setRange(1000, 345600000);
    SpinActivity->setSingleStep(1000);
    SpinActivity->setValue(180000);
    SpinActivity->setSuffix(" Milliseconds");
    form->addRow("Activity time before next game :", SpinActivity);
    form->addRow(RadioVideos);
    EditVideoFolder = new QLineEdit;
    ButtonVideoFolder = new QPushButton("...");
    form->addRow("Video Folder :", WithButton(EditVideoFolder, ButtonVideoFolder));
    CheckVideoSound = new QCheckBox("Enable video sound ");
    form->addRow(CheckVideoSound);
    ComboVideoMode = new QComboBox;
    // The configuration page holds the mode as an index, so the items must stay in the order of
    // kScreenSaverVideoModes.
    for (const auto mode : nivora::studio::kScreenSaverVideoModes) ComboVideoMode->addItem(ToQString(std::string(mode)));
    form->addRow("Type :", ComboVideoMode);
    SpinVideoMax = new QSpinBox;
    SpinVideoMax->setRange(1, 15);
    SpinVideoMax->setValue(5);
    form->addRow("Max Video :", SpinVideoMax);
    CheckVideoBorder = new QCheckBox("White Frame around video");
    form->addRow(CheckVideoBorder);
    PanelLayout()->addWidget(group);
    PanelLayout()->addStretch();
    // No key holds these two choices.
    for (QWidget* w : {static_cast<QWidget*>(RadioFolder), static_cast<QWidget*>(RadioRandomGame),
                       static_cast<QWidget*>(SpinActivity)})
        w->setEnabled(false);
    // Offers the current text to BrowseFolder and writes the folder back only when that returns
    // true, so a refusal leaves the field as it was. Both click handlers capture the lambda by
    // value, because the local variable is gone once the constructor returns.
    auto browse = [this](QLineEdit* field) {
        std::string folder = FromQString(field->text());
        if (BrowseFolder(folder)) field->setText(ToQString(folder));
    };
    connect(ButtonFolder, &QPushButton::clicked, this, [this, browse] { browse(EditFolder); });
    connect(ButtonVideoFolder, &QPushButton::clicked, this, [this, browse] { browse(EditVideoFolder); });
}

void TScreenSaver2Frame::LoadFromConfig() {
    if (!ConfigStrings) return;
    const auto p = nivora::studio::LoadScreenSaverPage(*ConfigStrings);
    CheckMusic->setChecked(p.music);
    CheckEnabled->setChecked(p.enabled);
    // The spin box clamps to its range: a stored delay of 500 shows as 1000, and the next save
    // writes 1000. The same clamping applies to the video maximum, with limits 1 and 15.
    SpinDelay->setValue(static_cast<int>(p.delay));
    EditExtension->setText(ToQString(p.extension));
    EditFolder->setText(ToQString(p.folder));
    CheckFit->setChecked(p.fit_image);
    // None of the group when neither stored choice is set.
    auto* group = RadioSnapshots->group();
    // An exclusive group refuses to uncheck its checked button, so on a second load an earlier
    // choice would survive two false values.
    group->setExclusive(false);
    RadioSnapshots->setChecked(p.snapshots);
    RadioVideos->setChecked(p.videos);
    group->setExclusive(true);
    EditVideoFolder->setText(ToQString(p.video_folder));
    CheckVideoSound->setChecked(p.video_sound);
    ComboVideoMode->setCurrentIndex(p.video_mode);
    SpinVideoMax->setValue(static_cast<int>(p.video_max));
    CheckVideoBorder->setChecked(p.video_border);
}

void TScreenSaver2Frame::SaveToConfig() {
    if (!ConfigStrings) return;
    nivora::studio::ScreenSaverPage p;
    p.music = CheckMusic->isChecked();
    p.enabled = CheckEnabled->isChecked();
    p.delay = SpinDelay->value();
    p.extension = FromQString(EditExtension->text());
    p.folder = FromQString(EditFolder->text());
    p.fit_image = CheckFit->isChecked();
    // The choice is stored as two separate flags. Both are false when no button of the group is
    // checked, and LoadFromConfig restores that state.
    p.snapshots = RadioSnapshots->isChecked();
    p.videos = RadioVideos->isChecked();
    p.video_folder = FromQString(EditVideoFolder->text());
    p.video_sound = CheckVideoSound->isChecked();
    p.video_mode = ComboVideoMode->currentIndex();
    p.video_max = SpinVideoMax->value();
    p.video_border = CheckVideoBorder->isChecked();
    nivora::studio::SaveScreenSaverPage(*ConfigStrings, p);
}
