/*
 * Offers the modules found under a program folder for multiple selection. The caller runs Setup to
 * fill the list, shows the dialog and, once it is accepted, reads SelectedModules.
 */
#include "studio/main/ui/select_module_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/rules/activation.h"
#include "studio/main/ui/qt_prompts.h"

TSelectModuleDlg::TSelectModuleDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Select Modules to Link");
    auto* layout = new QVBoxLayout(this);
    ListBoxModules = new QListWidget;
    // In this mode a plain click toggles a row, with no need to hold Ctrl.
    ListBoxModules->setSelectionMode(QAbstractItemView::MultiSelection);
    layout->addWidget(ListBoxModules);
    auto* buttons = new QHBoxLayout;
    ButtonOk = new QPushButton("Ok");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectModuleDlg::Setup(const std::string& app_dir) {
    // Allows repeated calls without duplicate rows; any earlier selection is lost with the old
    // items.
    ListBoxModules->clear();
    for (const auto& name : nivora::studio::ListModules(app_dir)) ListBoxModules->addItem(nivora::studio::ToQString(name));
}

std::vector<std::string> TSelectModuleDlg::SelectedModules() const {
    std::vector<std::string> out;
    // Walks the rows from top to bottom, because QListWidget::selectedItems() promises no
    // particular order.
    for (int i = 0; i < ListBoxModules->count(); ++i)
        if (ListBoxModules->item(i)->isSelected()) out.push_back(nivora::studio::FromQString(ListBoxModules->item(i)->text()));
    return out;
}
