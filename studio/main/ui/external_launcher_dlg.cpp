/*
 * Edits a screen entry that runs a program, made of a command line and a display name. For an
 * existing entry, Setup supplies the file and LoadConfig fills the fields from it; FormShow then
 * adjusts the state for editing or creating. Ok hands the texts to AcceptLauncher, and a refusal
 * or an exception is shown while the dialog stays open. Without a project from SetProject, Ok does
 * nothing more than clear Accepted.
 */
#include "studio/main/ui/external_launcher_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/rules/activation.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TExternalLauncherDlg::TExternalLauncherDlg(nivora::studio::Pickers& pickers, QWidget* parent)
    : QDialog(parent), pickers_(pickers) {
    setWindowTitle("External Program Launcher");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Commande line to run :"));
    auto* row = new QHBoxLayout;
    EditCommandeLine = new QLineEdit;
    ButtonBrowse = new QPushButton("...");
    row->addWidget(EditCommandeLine);
    row->addWidget(ButtonBrowse);
    layout->addLayout(row);
    layout->addWidget(new QLabel("Display Name :"));
    EditName = new QLineEdit("My Program");
    layout->addWidget(EditName);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("Ok");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonBrowse, &QPushButton::clicked, this, &TExternalLauncherDlg::ButtonBrowseClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TExternalLauncherDlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TExternalLauncherDlg::ButtonCancelClick);
}

void TExternalLauncherDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    // Two forms are kept: the full path is what LoadConfig opens, while the config_file value as
    // given is what AcceptLauncher receives when editing.
    ConfigFile = args.FullPath();
    edit_file_ = args.config_file;
}

void TExternalLauncherDlg::LoadConfig() {
    const auto file = nivora::studio::ConfigFile::Load(ConfigFile);
    EditCommandeLine->setText(ToQString(file.Get("RUN")));
    EditName->setText(ToQString(file.Get("NAME")));
    EditName->setEnabled(false);
}

void TExternalLauncherDlg::FormShow() {
    // Outside edit mode, a file left by an earlier Setup must not be carried into a new entry.
    if (!EditMode) edit_file_.clear();
    // LoadConfig locks the name even when the file's NAME is blank; unlocking it here lets the
    // user enter one, so LoadConfig has to run first.
    if (nivora::studio::Trim(FromQString(EditName->text())).empty()) EditName->setEnabled(true);
}

void TExternalLauncherDlg::ButtonBrowseClick() {
    // A cancelled picker keeps the typed command, while a chosen file replaces the whole text,
    // arguments included.
    if (auto file = pickers_.OpenFile("Select a program", "")) EditCommandeLine->setText(ToQString(*file));
}

void TExternalLauncherDlg::ButtonOkClick() {
    // Cleared first, so that a refused or failed attempt cannot leave true from an earlier use of
    // the dialog.
    Accepted = false;
    if (!project_) return;
    try {
        auto refusal = nivora::studio::AcceptLauncher(*project_, FromQString(EditName->text()),
                                                      FromQString(EditCommandeLine->text()), EditMode ? edit_file_ : "");
        if (refusal) {
            project_->prompts().Message(*refusal);
            return;
        }
    } catch (const std::exception& e) {
        project_->prompts().Message(e.what());
        return;
    }
    Accepted = true;
    accept();
}

void TExternalLauncherDlg::ButtonCancelClick() {
    Accepted = false;
    reject();
}
