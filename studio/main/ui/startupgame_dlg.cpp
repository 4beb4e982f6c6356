#include "studio/main/ui/startupgame_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/ui/qt_prompts.h"

using nivora::studio::ToQString;

TStartupgamedlg::TStartupgamedlg(nivora::studio::StudioServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle("Select startup rom");
    auto* layout = new QVBoxLayout(this);
    CheckRunAtStart = new QCheckBox("Run Rom directly when enter in the screen");
    layout->addWidget(CheckRunAtStart);
    layout->addWidget(new QLabel("(starts only if screen is as top of hierarchy)"));
    CheckRandom = new QCheckBox("Choose a rom randomly");
    layout->addWidget(CheckRandom);
    layout->addWidget(new QLabel("Or select a Rom :"));
    ListRoms = new QListWidget;
    layout->addWidget(ListRoms);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("Ok");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOk, &QPushButton::clicked, this, &TStartupgamedlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TStartupgamedlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    ConfigPath = args.FullPath();
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
}

void TStartupgamedlg::FormShow() {
    game_ = nivora::studio::LoadStartupGame(ConfigPath);
    ListRoms->clear();
    for (const auto& rom : game_.roms) ListRoms->addItem(ToQString(rom));
    ListRoms->setCurrentRow(game_.selected);
    CheckRunAtStart->setChecked(game_.run_at_start);
    CheckRandom->setChecked(game_.random);
}

void TStartupgamedlg::ButtonOkClick() {
    game_.run_at_start = CheckRunAtStart->isChecked();
    game_.random = CheckRandom->isChecked();
    game_.selected = ListRoms->currentItem() && ListRoms->currentItem()->isSelected() ? ListRoms->currentRow() : -1;
    try {
        nivora::studio::SaveStartupGame(ConfigPath, game_);
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
        return;
    }
    accept();
}
