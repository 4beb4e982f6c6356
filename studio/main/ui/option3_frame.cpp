/*
 * Extends the generic field page with a masked exit code and an intro video picker. The code
 * travels beside the fields in code_: loading fills it, DefineClick adds a newly captured
 * sequence, and SaveToConfig hands both to the page rules.
 */
#include "studio/main/ui/option3_frame.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "studio/main/rules/setting_pages.h"
#include "studio/main/ui/password_dlg.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::ToQString;

Toption3Frame::Toption3Frame(nivora::studio::StudioServices& services, TPasswordDlg& capture, QWidget* parent)
    : TFieldFrame(services, "Global Options", nivora::studio::GlobalOptionFields(), parent), capture_(capture) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    EditPassword = new QLineEdit;
    // The field only displays a mask; a new code can come in through DefineClick alone.
    EditPassword->setReadOnly(true);
    EditPassword->setEchoMode(QLineEdit::Password);
    ButtonDefine = new QPushButton("Define");
    h->addWidget(EditPassword);
    h->addWidget(ButtonDefine);
    // Position 1 makes this the second row, counted from 0 among the rows the base has already
    // built.
    Rows()->insertRow(1, "Password :", row);
    connect(ButtonDefine, &QPushButton::clicked, this, &Toption3Frame::DefineClick);
    connect(AddBrowseButton("INTROAVIFILE"), &QPushButton::clicked, this, &Toption3Frame::IntroBrowseClick);
}

void Toption3Frame::LoadFromConfig() {
    if (!ConfigStrings) return;
    const auto page = nivora::studio::LoadGlobalOptionsPage(*ConfigStrings);
    ShowValues(page.fields);
    code_ = page.code;
    // Six mask characters whatever is stored: a hash's length says nothing of the code.
    EditPassword->setText(code_.stored.empty() ? QString() : QString(6, 'X'));
}

void Toption3Frame::SaveToConfig() {
    if (!ConfigStrings) return;
    nivora::studio::SaveGlobalOptionsPage(*ConfigStrings, {Values(), code_});
    // Written once: a second OK writes the stored hash, not a new one.
    code_.stored = ConfigStrings->Get("PASSWORD");
    code_.captured.clear();
}

void Toption3Frame::DefineClick() {
    // Resets the shared capture dialog first, so a sequence left from an earlier run cannot be
    // taken for a new one.
    capture_.FormShow();
    // A cancelled or incomplete capture leaves code_ and the mask as they were.
    if (services_.run_dialog(capture_) != QDialog::Accepted || capture_.Sequence().empty()) return;
    // Held in memory until SaveToConfig; the configuration lines do not change yet.
    code_.captured = capture_.Sequence();
    EditPassword->setText(QString(6, 'X'));
}

void Toption3Frame::IntroBrowseClick() {
    if (auto file = services_.pickers.OpenFile("Intro video", "(*.avi)|*.avi")) Edit("INTROAVIFILE")->setText(ToQString(*file));
}
