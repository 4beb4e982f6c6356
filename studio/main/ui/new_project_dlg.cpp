/*
 * Lays out a name field, filled in beforehand, and two buttons wired straight to QDialog's accept
 * and reject; the name is not checked here, so code that reads EditProjectName after acceptance
 * must be ready for an empty string.
 */
#include "studio/main/ui/new_project_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewProjectDlg::TNewProjectDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("New Project");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Project Name :"));
    EditProjectName = new QLineEdit("NivoraProject");
    layout->addWidget(EditProjectName);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("OK");
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}
