/*
 * Reorders the entries of a selection screen's ".CONFLIST" file. Setup reads the lines into
 * entries_, which is the real order; the list box only shows shortened labels and is refilled
 * after each move. Nothing reaches the disk before Save, so Cancel simply drops the changes.
 */
#include "studio/main/ui/change_display_order_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/ui/qt_prompts.h"

TChangeDisplayOrderDlg::TChangeDisplayOrderDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Change Display Order");
    auto* layout = new QVBoxLayout(this);
    ListBoxOrder = new QListWidget;
    layout->addWidget(ListBoxOrder);
    auto* buttons = new QHBoxLayout;
    ButtonUp = new QPushButton("Up");
    ButtonDown = new QPushButton("Down");
    ButtonSave = new QPushButton("Save");
    ButtonCancel = new QPushButton("Cancel");
    for (auto* b : {ButtonUp, ButtonDown, ButtonSave, ButtonCancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(ButtonUp, &QPushButton::clicked, this, &TChangeDisplayOrderDlg::ButtonUpClick);
    connect(ButtonDown, &QPushButton::clicked, this, &TChangeDisplayOrderDlg::ButtonDownClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TChangeDisplayOrderDlg::ButtonSaveClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// "My.Games.LIST.CFG" gives "My.Games"; "Music.JUKE.CFG" lacks that ending and is cut at its first
// dot, giving "Music". A name without a dot stays whole.
std::string TChangeDisplayOrderDlg::EntryLabel(const std::string& file) {
    const auto at = file.find(".LIST.CFG");
    if (at != std::string::npos) return file.substr(0, at);
    return file.substr(0, file.find('.'));
}

void TChangeDisplayOrderDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    config_path_ = args.FullPath();
    list_path_ = config_path_ + ".CONFLIST";
    entries_ = nivora::files::ReadLines(list_path_).value_or(std::vector<std::string>{});
    // A row of -1 selects nothing, so Up and Down do nothing until a row is picked.
    Refill(-1);
}

void TChangeDisplayOrderDlg::Refill(int selected) {
    ListBoxOrder->clear();
    for (const auto& e : entries_) ListBoxOrder->addItem(nivora::studio::ToQString(EntryLabel(e)));
    if (selected >= 0) ListBoxOrder->setCurrentRow(selected);
}

void TChangeDisplayOrderDlg::ButtonUpClick() {
    const int i = ListBoxOrder->currentRow();
    if (i <= 0) return;
    std::swap(entries_[static_cast<std::size_t>(i)], entries_[static_cast<std::size_t>(i - 1)]);
    // The moved entry stays selected, so repeated clicks carry it further.
    Refill(i - 1);
}

void TChangeDisplayOrderDlg::ButtonDownClick() {
    const int i = ListBoxOrder->currentRow();
    if (i < 0 || i + 1 >= static_cast<int>(entries_.size())) return;
    std::swap(entries_[static_cast<std::size_t>(i)], entries_[static_cast<std::size_t>(i + 1)]);
    Refill(i + 1);
}

void TChangeDisplayOrderDlg::ButtonSaveClick() {
    try {
        // The list is written first; if that throws, the configuration is left unchanged.
        nivora::studio::SaveLines(list_path_, entries_);
        auto file = nivora::studio::ConfigFile::Load(config_path_);
        file.Set("SORTED", "NO");
        // Both sort keys are switched off with the manual order; a starter file has SORTED2 at
        // YES.
        file.Set("SORTED2", "NO");
        file.Save(config_path_);
    } catch (const std::exception& e) {
        QMessageBox::warning(this, "NivoraStudio", e.what());
        return;
    }
    accept();
}
