/*
 * Asks which of three kinds of game list to attach and gives the answer back as three flags.
 * FormShow has to run before each opening, because Cancel writes nothing and would otherwise leave
 * the flags of an earlier Ok in place.
 */
#include "studio/main/ui/game_list_type_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TGameListTypeDlg::TGameListTypeDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Game List Type Selection");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("What Kind of game List  do you want attach?"));
    RadioSimpleGameList = new QRadioButton("A Simple Game List ");
    RadioEnhList = new QRadioButton("A Game List that lists game that are defined in other screens");
    RadioExternalList = new QRadioButton("A Game List made by an outside list-making tool (import)");
    // Laid out under one parent, the three buttons exclude each other, so at most one flag can
    // come out true.
    for (auto* r : {RadioSimpleGameList, RadioEnhList, RadioExternalList}) layout->addWidget(r);
    layout->addWidget(new QLabel("(Later, if you want change the type you have to \"detach\" the game list)"));
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("Ok");
    auto* cancel = new QPushButton("Cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TGameListTypeDlg::bitOkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TGameListTypeDlg::FormShow() { EnhancedListChosen = SimpleListChosen = ExternalListChosen = false; }

void TGameListTypeDlg::bitOkClick() {
    // No button is checked at first, so Ok without a choice still accepts, with all three flags
    // false.
    SimpleListChosen = RadioSimpleGameList->isChecked();
    EnhancedListChosen = RadioEnhList->isChecked();
    ExternalListChosen = RadioExternalList->isChecked();
    accept();
}
