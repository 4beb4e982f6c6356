/*
 * Lets the user pick one project by name. Setup fills the list and locks "Open"; choosing an entry
 * stores its text in SelectedProject and unlocks the button. The caller runs Setup first and reads
 * SelectedProject after the dialog was accepted.
 */
#include "studio/main/ui/open_project_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/rules/help_rules.h"
#include "studio/main/ui/qt_prompts.h"

TOpenProjectDlg::TOpenProjectDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select Project");
    auto* layout = new QVBoxLayout(this);
    ListBoxProjects = new QListWidget;
    layout->addWidget(ListBoxProjects);
    auto* buttons = new QHBoxLayout;
    ButtonOpen = new QPushButton("Open");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOpen);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ListBoxProjects, &QListWidget::itemClicked, this, &TOpenProjectDlg::ListBoxProjectsClick);
    // Both signals are needed: moving with the arrow keys sends no click, and a click on the row
    // that is already current sends no row change.
    connect(ListBoxProjects, &QListWidget::currentRowChanged, this, &TOpenProjectDlg::ListBoxProjectsClick);
    connect(ButtonOpen, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TOpenProjectDlg::Setup(const std::string& app_dir) {
    ButtonOpen->setEnabled(false);
    ListBoxProjects->clear();
    for (const auto& name : nivora::studio::ListProjects(app_dir)) ListBoxProjects->addItem(nivora::studio::ToQString(name));
}

void TOpenProjectDlg::ListBoxProjectsClick() {
    auto* item = ListBoxProjects->currentItem();
    // The row change also arrives when the current entry goes away, for example on clear(), and
    // then there is no item to read.
    if (!item) return;
    SelectedProject = item->text();
    ButtonOpen->setEnabled(!SelectedProject.isEmpty());
}
