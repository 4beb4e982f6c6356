/*
 * Builds a form with an editable game title and read-only fields for its ROM and configuration
 * file; it loads and saves nothing, so filling the fields and reading the title back is left to
 * the code that opens it.
 */
#include "studio/main/ui/game_details_dlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TGAMEDetailsDlg::TGAMEDetailsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Details");
    auto* layout = new QFormLayout(this);
    EditEnhDescrption = new QLineEdit;
    EditEnhROM = new QLineEdit;
    EditEnhROM->setReadOnly(true);
    EditEnhConfig = new QLineEdit;
    EditEnhConfig->setReadOnly(true);
    layout->addRow("Game Display Name :", EditEnhDescrption);
    layout->addRow("Associated ROM File :", EditEnhROM);
    layout->addRow("Associated Configuration File : :", EditEnhConfig);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("Cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addRow(buttons);
    // Both buttons just close the dialog with their result code; the title is not checked.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
