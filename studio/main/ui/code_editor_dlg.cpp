/*
 * Shows one source file in a text box and writes it back after editing. FormShow loads SourceFile
 * and puts the dialog in its read-only state, btEditClick unlocks it, and btSaveClick writes the
 * text to the same path. The mode lives in the widgets themselves: the memo's read-only flag, its
 * colours and the two buttons change together.
 */
#include "studio/main/ui/code_editor_dlg.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/ui/qt_prompts.h"

namespace studio = nivora::studio;

TCodeEditorDlg::TCodeEditorDlg(studio::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle("Plugin Code Editor");
    auto* layout = new QVBoxLayout(this);
    MemoCode = new QPlainTextEdit;
    MemoCode->setFont(QFont("Courier New"));
    layout->addWidget(MemoCode);
    auto* buttons = new QHBoxLayout;
    btEdit = new QPushButton("Edit Mode");
    btSave = new QPushButton("Save");
    btClose = new QPushButton("Close");
    for (auto* b : {btEdit, btSave, btClose}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(btEdit, &QPushButton::clicked, this, &TCodeEditorDlg::btEditClick);
    connect(btSave, &QPushButton::clicked, this, &TCodeEditorDlg::btSaveClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
}

// Yellow on navy marks edit mode, yellow on black read-only mode; callers set the read-only flag
// themselves.
void TCodeEditorDlg::SetColours(bool editable) {
    QPalette p = MemoCode->palette();
    p.setColor(QPalette::Base, editable ? QColor(0, 0, 128) : QColor(Qt::black));
    p.setColor(QPalette::Text, Qt::yellow);
    MemoCode->setPalette(p);
}

void TCodeEditorDlg::FormShow() {
    MemoCode->clear();
    // When the file can't be read the box stays empty, because the clear above has already dropped
    // the former text.
    if (const auto text = nivora::files::ReadWholeFile(SourceFile)) MemoCode->setPlainText(studio::ToQString(*text));
    MemoCode->setReadOnly(true);
    SetColours(false);
    btSave->hide();
    btEdit->setEnabled(true);
}

void TCodeEditorDlg::btEditClick() {
    MemoCode->setReadOnly(false);
    SetColours(true);
    btSave->show();
    btEdit->setEnabled(false);
}

void TCodeEditorDlg::btSaveClick() {
    // The text widget holds lines ended by LF; the file gets CR LF as the other files do.
    std::string text = studio::FromQString(MemoCode->toPlainText());
    // The copy grows by one byte per line break: a, LF, b goes in as three bytes and comes out as
    // four.
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    if (!nivora::files::WriteFileAtomic(SourceFile, out)) {
        prompts_.Message("Cannot write file \"" + SourceFile + "\".");
        return;
    }
    // Saving leaves edit mode on, so further changes can be saved without unlocking again.
    prompts_.Message(SourceFile + " saved!");
}
