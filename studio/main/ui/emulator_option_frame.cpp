/*
 * Builds a settings page from the emulator flag table and adds a drop-down of transformation files
 * and an editable list of extensions. The TRANSFILE text field is hidden but remains the stored
 * value: choosing in the drop-down writes to it, saving reads it, and refilling selects the entry
 * that matches it. The extensions live in the list widget between loading and saving. Both loading
 * and saving do nothing while ConfigStrings is null.
 */
#include "studio/main/ui/emulator_option_frame.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "studio/main/rules/emulator_page.h"
#include "studio/main/rules/setting_pages.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;

TEmulatorOptionFrame::TEmulatorOptionFrame(nivora::studio::StudioServices& services, std::string app_dir, QWidget* parent)
    : TFieldFrame(services, "Emulator Options", nivora::studio::EmulatorFlagFields(), parent), app_dir_(std::move(app_dir)) {
    HideRow("TRANSFILE");
    ComboTransFile = new QComboBox;
    ComboTransFile->setObjectName("ComboTransFile");
    // The index counts form rows, not table fields: a field with both a check box and a text takes
    // two, and hidden rows still count. A change to the flag table can therefore move this row.
    Rows()->insertRow(6, "Transformation to apply :", ComboTransFile);
    ComboTransFile->installEventFilter(this);
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    ButtonAdd = new QPushButton(">>");
    ListExtensions = new QListWidget;
    ButtonDelete = new QPushButton("del");
    h->addWidget(ButtonAdd);
    h->addWidget(ListExtensions);
    h->addWidget(ButtonDelete);
    Rows()->addRow(row);
    connect(ButtonAdd, &QPushButton::clicked, this, &TEmulatorOptionFrame::AddExtensionClick);
    connect(ButtonDelete, &QPushButton::clicked, this, &TEmulatorOptionFrame::DeleteExtensionClick);
    connect(ComboTransFile, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { Edit("TRANSFILE")->setText(text); });
}

bool TEmulatorOptionFrame::eventFilter(QObject* watched, QEvent* event) {
    // Files added meanwhile appear when the list is opened again.
    if (watched == ComboTransFile && event->type() == QEvent::FocusIn) FillTransformations();
    return TFieldFrame::eventFilter(watched, event);
}

void TEmulatorOptionFrame::FillTransformations() {
    const QString chosen = Edit("TRANSFILE")->text();
    // Without the block, clear() and the first addItem() would emit currentTextChanged, and the
    // constructor's handler would overwrite the TRANSFILE text.
    const QSignalBlocker block(ComboTransFile);
    ComboTransFile->clear();
    for (const auto& name : nivora::studio::TransformationChoices(app_dir_, FromQString(chosen)))
        ComboTransFile->addItem(ToQString(name));
    ComboTransFile->setCurrentIndex(chosen.isEmpty() ? -1 : ComboTransFile->findText(chosen));
}

void TEmulatorOptionFrame::LoadFromConfig() {
    if (!ConfigStrings) return;
    const auto page = nivora::studio::LoadEmulatorPage(*ConfigStrings);
    ShowValues(page.flags);
    ListExtensions->clear();
    for (const auto& e : page.extensions) ListExtensions->addItem(ToQString(e));
    // Must follow ShowValues, because the selection is taken from the TRANSFILE text set there.
    FillTransformations();
}

void TEmulatorOptionFrame::SaveToConfig() {
    if (!ConfigStrings) return;
    nivora::studio::EmulatorPage page{Values(), {}};
    for (int i = 0; i < ListExtensions->count(); ++i) page.extensions.push_back(FromQString(ListExtensions->item(i)->text()));
    nivora::studio::SaveEmulatorPage(*ConfigStrings, page);
}

void TEmulatorOptionFrame::AddExtensionClick() { ListExtensions->addItem(Edit("ROMEXTENSION")->text()); }

void TEmulatorOptionFrame::DeleteExtensionClick() {
    // Deleting a QListWidgetItem also removes it from its list, so no takeItem() is needed.
    if (QListWidgetItem* item = ListExtensions->currentItem()) delete item;
}
