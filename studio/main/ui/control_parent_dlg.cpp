/*
 * Edits a screen's access state: whether a code is needed and which one. FormShow loads the state
 * from ConfigPath into loaded_, DefineClick takes a new code from the capture_ dialog into
 * captured_, and ButtonOkClick passes both to ApplyAccess with the tick box. Setup must come
 * before FormShow, which reads ConfigPath. A new code is held only in captured_ until Ok, so
 * Cancel leaves the stored one alone.
 */
#include "studio/main/ui/control_parent_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/ui/password_dlg.h"

TControlParentDlg::TControlParentDlg(nivora::studio::StudioServices& services, TPasswordDlg& capture, QWidget* parent)
    : QDialog(parent), services_(services), capture_(capture) {
    setWindowTitle("Parental Control");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("If Parental control is enabled the associated screen will be accessible only"));
    layout->addWidget(new QLabel("if the correct password is entered"));
    CheckEnabled = new QCheckBox("Enable Parental Control on this screen");
    layout->addWidget(CheckEnabled);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Password :"));
    EditPassword = new QLineEdit;
    // The field is only an indicator: it shows a fixed mask and is not read back.
    EditPassword->setReadOnly(true);
    EditPassword->setEchoMode(QLineEdit::Password);
    ButtonDefine = new QPushButton("Define");
    row->addWidget(EditPassword);
    row->addWidget(ButtonDefine);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("Ok");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonDefine, &QPushButton::clicked, this, &TControlParentDlg::DefineClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TControlParentDlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TControlParentDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    ConfigPath = args.FullPath();
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
}

void TControlParentDlg::FormShow() {
    loaded_ = nivora::studio::ReadAccess(ConfigPath);
    // Forgets a code from an earlier showing; an empty captured_ means that no new code was
    // defined.
    captured_.clear();
    CheckEnabled->setChecked(loaded_.enabled);
    // Six mask characters for a stored code, whatever its stored form.
    EditPassword->setText(loaded_.stored.empty() ? QString() : QString(6, 'X'));
}

void TControlParentDlg::DefineClick() {
    capture_.FormShow();
    // Cancelling or an empty sequence leaves captured_ and the mask as they were, including a code
    // defined just before.
    if (services_.run_dialog(capture_) != QDialog::Accepted || capture_.Sequence().empty()) return;
    captured_ = capture_.Sequence();
    EditPassword->setText(QString(6, 'X'));
}

void TControlParentDlg::ButtonOkClick() {
    try {
        // A returned text is a refusal, an exception a failure; both are shown and keep the dialog
        // open with its entries.
        if (auto refusal = nivora::studio::ApplyAccess(ConfigPath, CheckEnabled->isChecked(), loaded_, captured_)) {
            services_.prompts.Message(*refusal);
            return;
        }
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
        return;
    }
    accept();
}
