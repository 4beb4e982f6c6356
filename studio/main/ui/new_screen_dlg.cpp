/*
 * Asks for a new screen's name and one of four kinds, and accepts only when the project, if one
 * was given through Setup, does not refuse the name. The radio buttons themselves hold the choice,
 * and ChosenKind works it out from them on each call.
 */
#include "studio/main/ui/new_screen_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "studio/main/rules/studio_project.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::ScreenKind;

TNewScreenDlg::TNewScreenDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("New Screen");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Screen Name :"));
    EditScreenName = new QLineEdit("New Screen");
    layout->addWidget(EditScreenName);
    auto* group = new QGroupBox("This screen displays :");
    auto* options = new QVBoxLayout(group);
    RadioButtonGameList = new QRadioButton("a list of games to launch");
    RadioButtonConfSelector = new QRadioButton("a menu to select emulators or categories or Albums");
    RadioButtonJukeBox = new QRadioButton("a list of mp3 file to play in jukebox mode");
    RadioButtonJukeBoxVideo = new QRadioButton("a list of AVI file to play in VIDEO Jukebox mode");
    for (auto* r : {RadioButtonGameList, RadioButtonConfSelector, RadioButtonJukeBox, RadioButtonJukeBoxVideo})
        options->addWidget(r);
    // Radio buttons under one parent exclude each other, so checking one here means a choice
    // exists from the start.
    RadioButtonGameList->setChecked(true);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("OK");
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton("Annuler");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOk, &QPushButton::clicked, this, &TNewScreenDlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The game list is the fallback, so its button needs no test.
ScreenKind TNewScreenDlg::ChosenKind() const {
    if (RadioButtonConfSelector->isChecked()) return ScreenKind::Selector;
    if (RadioButtonJukeBox->isChecked()) return ScreenKind::JukeBox;
    if (RadioButtonJukeBoxVideo->isChecked()) return ScreenKind::JukeBoxVideo;
    return ScreenKind::GameList;
}

// A refusal shows the project's own text and returns before accept, which keeps the dialog open
// with the typed name still in place. With no project set, the name is accepted unchecked.
void TNewScreenDlg::ButtonOkClick() {
    if (project_) {
        if (auto refusal = project_->RefuseNewScreenName(nivora::studio::FromQString(EditScreenName->text()))) {
            project_->prompts().Message(*refusal);
            return;
        }
    }
    accept();
}
