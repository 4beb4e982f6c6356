/*
 * Reads a code key by key without a text field: each key press goes to the capture object, which
 * decides whether it counts. Each showing starts afresh, and the dialog accepts itself once the
 * code is complete.
 */
#include "studio/main/ui/password_dlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TPasswordDlg::TPasswordDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Define password");
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Enter a 6 chars sequence :"));
    LabelProgress = new QLabel("XXXXXX");
    layout->addWidget(LabelProgress);
    layout->addWidget(new QLabel("(letters, digits and the blank; Escape cancels)"));
}

void TPasswordDlg::FormShow() {
    capture_.Reset();
    LabelProgress->setText(QString::fromStdString(capture_.Progress()));
}

void TPasswordDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
    // The dialog itself needs the focus, since its own keyPressEvent does the reading.
    setFocus();
}

// A partly typed code is never handed out.
std::string TPasswordDlg::Sequence() const { return capture_.Done() ? capture_.Code() : std::string(); }

void TPasswordDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    const QString text = event->text();
    // Keys such as F1 give no text. The range test precedes the cast to char, so a letter like é
    // (0xE9) is dropped rather than squeezed into a char.
    if (text.size() == 1 && text[0].unicode() < 0x80 && capture_.Type(static_cast<char>(text[0].unicode()))) {
        LabelProgress->setText(QString::fromStdString(capture_.Progress()));
        if (capture_.Done()) accept();
    }
    event->accept();
}
