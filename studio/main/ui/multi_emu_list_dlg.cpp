/*
 * Edits a screen's multi-emulator list by copying games out of other screens' lists into it. The
 * caller runs Setup, then FormShow, which reads the saved lines into rows_; picking an origin
 * screen fills the left list and titles_, and the move buttons turn chosen games into lines of
 * rows_. Each change to rows_ is followed by Refill, which keeps the right list in step, so that
 * item i always stands for rows_[i]. Nothing reaches the disk until Ok, so Cancel drops all edits.
 */
#include "studio/main/ui/multi_emu_list_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/multi_emu_list.h"
#include "studio/main/ui/game_details_dlg.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

TMultiEmuListDlg::TMultiEmuListDlg(studio::Prompts& prompts, studio::Pickers& pickers, studio::DialogRunner run_dialog,
                                   QWidget* parent)
    : QDialog(parent), prompts_(prompts), pickers_(pickers), run_dialog_(std::move(run_dialog)) {
    setWindowTitle("Multi-emulator GameList");
    // Three columns: the origin's games on the left, the move buttons in the middle and the list
    // being built on the right.
    auto* layout = new QGridLayout(this);
    EditConfigOrigine = new QLineEdit;
    EditConfigOrigine->setReadOnly(true);
    BtConfigOrigin = new QPushButton("...");
    ListBoxGameDispo = new QListWidget;
    ListBoxGameDispo->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CheckBoxAddSmartText = new QCheckBox("Add this text to each game title");
    EditSmartTextToAdd = new QLineEdit;
    BitBtn3 = new QPushButton(">>");
    BitBtn1 = new QPushButton(">");
    BitBtn2 = new QPushButton("<");
    BitBtn4 = new QPushButton("<<");
    ListBoxEnhancedList = new QListWidget;
    ListBoxEnhancedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CheckBoxSortMultiGameList = new QCheckBox("Sorted");
    btModifyExtendlist = new QPushButton("Modify  / Details");
    btOk = new QPushButton("Ok");
    btCancel = new QPushButton("Cancel");
    auto* origin = new QHBoxLayout;
    origin->addWidget(new QLabel("Origin Screen :   "));
    origin->addWidget(EditConfigOrigine);
    origin->addWidget(BtConfigOrigin);
    layout->addLayout(origin, 0, 0, 1, 3);
    layout->addWidget(new QLabel("Available game for the selected Screen : "), 1, 0);
    layout->addWidget(new QLabel("Multi-Emulator Game List :"), 1, 2);
    layout->addWidget(ListBoxGameDispo, 2, 0);
    auto* moves = new QVBoxLayout;
    for (auto* b : {BitBtn3, BitBtn1, BitBtn2, BitBtn4}) moves->addWidget(b);
    layout->addLayout(moves, 2, 1);
    layout->addWidget(ListBoxEnhancedList, 2, 2);
    layout->addWidget(CheckBoxAddSmartText, 3, 0);
    layout->addWidget(EditSmartTextToAdd, 4, 0);
    layout->addWidget(CheckBoxSortMultiGameList, 3, 2);
    layout->addWidget(btModifyExtendlist, 4, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons, 5, 2);
    GAMEDetailsDlg = new TGAMEDetailsDlg(this);
    connect(BtConfigOrigin, &QPushButton::clicked, this, &TMultiEmuListDlg::BtConfigOriginClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TMultiEmuListDlg::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TMultiEmuListDlg::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TMultiEmuListDlg::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TMultiEmuListDlg::BitBtn4Click);
    // clicked is sent for user actions only, so the setChecked(false) in FormShow does not start a
    // Refill.
    connect(CheckBoxSortMultiGameList, &QCheckBox::clicked, this, &TMultiEmuListDlg::CheckBoxSortMultiGameListClick);
    connect(btModifyExtendlist, &QPushButton::clicked, this, &TMultiEmuListDlg::btModifyExtendlistClick);
    connect(btOk, &QPushButton::clicked, this, &TMultiEmuListDlg::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TMultiEmuListDlg::Setup(const studio::ScreenDialogArgs& args) {
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
    // Held as a full path, because both the reading in FormShow and the saving in btOkClick start
    // from it. Setup must therefore come before FormShow.
    ConfigFile = args.FullPath();
}

// Clears what an earlier screen left behind, since the dialog is reused. The Sorted box is cleared
// before Refill, so the lines first appear in the order of the file.
void TMultiEmuListDlg::FormShow() {
    EditConfigOrigine->clear();
    ListBoxGameDispo->clear();
    titles_.clear();
    CheckBoxAddSmartText->setChecked(false);
    EditSmartTextToAdd->clear();
    CheckBoxSortMultiGameList->setChecked(false);
    for (auto* b : {BitBtn3, BitBtn1, BitBtn2, BitBtn4}) b->setVisible(true);
    // A list file that cannot be read, as for a screen that has none yet, gives an empty list and
    // no error.
    rows_ = nivora::files::ReadLines(ConfigFile + ".MULTILIST").value_or(std::vector<std::string>{});
    Refill();
}

// Sorting changes rows_ itself and not just the display, so the sorted order is what Ok saves, and
// clearing the box later does not bring the old order back. Whole lines are compared with
// NtfsLess, and lines it ranks equal keep their order.
void TMultiEmuListDlg::Refill() {
    if (CheckBoxSortMultiGameList->isChecked())
        std::stable_sort(rows_.begin(), rows_.end(), [](const std::string& a, const std::string& b) { return nivora::files::NtfsLess(a, b); });
    ListBoxEnhancedList->clear();
    // Only the title is shown, one item per line. Rebuilding the items also drops the user's
    // selection.
    for (const auto& r : rows_) ListBoxEnhancedList->addItem(ToQString(studio::ReadMultiListTitle(r)));
}

void TMultiEmuListDlg::BtConfigOriginClick() {
    // Cancelling the picker leaves the origin as it was, and LoadOrigin then reads that same
    // screen again.
    if (const auto picked = pickers_.OpenFile("Origin Screen", "(*.cfg)|*.cfg")) EditConfigOrigine->setText(ToQString(*picked));
    LoadOrigin();
}

void TMultiEmuListDlg::LoadOrigin() {
    const std::string origin = FromQString(EditConfigOrigine->text());
    std::optional<studio::OriginGames> games;
    try {
        games = studio::ReadOriginGames(origin, AppDir);
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    if (!games) return;
    ListBoxGameDispo->clear();
    for (const auto& r : games->rows) ListBoxGameDispo->addItem(ToQString(r));
    // The origin decides whether the move buttons are shown, and all four follow it together, the
    // removing ones included.
    for (auto* b : {BitBtn3, BitBtn1, BitBtn2, BitBtn4}) b->setVisible(games->buttons_shown);
    titles_ = studio::ReadOriginTitles(origin, AppDir);
}

// Makes one line for each game of the left list, or for each selected one, from its title, the
// origin's path and the game's file. The left list is not changed, so the same game can be added
// again with another text.
void TMultiEmuListDlg::AddGames(bool selected_only) {
    const std::string origin = FromQString(EditConfigOrigine->text());
    for (int i = 0; i < ListBoxGameDispo->count(); ++i) {
        if (selected_only && !ListBoxGameDispo->item(i)->isSelected()) continue;
        const std::string file = FromQString(ListBoxGameDispo->item(i)->text());
        // The list holds file entries, so the ROM name is taken from the entry first and the title
        // is looked up under that.
        std::string title = studio::LookupTitle(titles_, studio::MultiListRomName(file));
        // The text is put in brackets with no space before it: the title Pacman with the text MAME
        // becomes Pacman(MAME).
        if (CheckBoxAddSmartText->isChecked()) title += "(" + FromQString(EditSmartTextToAdd->text()) + ")";
        studio::AddMultiListLine(rows_, studio::MakeMultiListLine(title, origin, file));
    }
    // Once after the loop, so the list is sorted and redrawn a single time however many games were
    // added.
    Refill();
}

void TMultiEmuListDlg::BitBtn3Click() { AddGames(false); }
void TMultiEmuListDlg::BitBtn1Click() { AddGames(true); }

// Keeps the lines whose items are not selected, which relies on item and line having the same
// index. Collecting the kept lines avoids indexes shifting during removal.
void TMultiEmuListDlg::BitBtn2Click() {
    std::vector<std::string> kept;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (!ListBoxEnhancedList->item(i)->isSelected()) kept.push_back(rows_[static_cast<std::size_t>(i)]);
    rows_ = std::move(kept);
    Refill();
}

void TMultiEmuListDlg::BitBtn4Click() {
    rows_.clear();
    Refill();
}

void TMultiEmuListDlg::CheckBoxSortMultiGameListClick() { Refill(); }

void TMultiEmuListDlg::btModifyExtendlistClick() {
    const int row = ListBoxEnhancedList->currentRow();
    // Qt gives -1 when there is no current row. The message is left out for an empty list, where
    // there is nothing to select.
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        if (!rows_.empty()) prompts_.Message("Select a game of the list first.");
        return;
    }
    const std::string& line = rows_[static_cast<std::size_t>(row)];
    GAMEDetailsDlg->EditEnhDescrption->setText(ToQString(studio::ReadMultiListTitle(line)));
    GAMEDetailsDlg->EditEnhROM->setText(ToQString(studio::ReadMultiListRom(line)));
    GAMEDetailsDlg->EditEnhConfig->setText(ToQString(studio::ReadMultiListConfig(line)));
    if (run_dialog_(*GAMEDetailsDlg) != QDialog::Accepted) return;
    // Only the description is read back; changes to the ROM or config fields are not taken over.
    // The new line is complete before it is assigned, so reading from the reference to the old one
    // is fine.
    rows_[static_cast<std::size_t>(row)] = studio::RetitleMultiListLine(line, FromQString(GAMEDetailsDlg->EditEnhDescrption->text()));
    // With Sorted checked the line may move to another place, as its new title takes part in the
    // comparison.
    Refill();
}

// Accepts only after the save went through. On a failure the dialog stays open with rows_ intact,
// so the user can try again or cancel, and the command that opened it does not see an acceptance.
void TMultiEmuListDlg::btOkClick() {
    try {
        studio::SaveMultiList(ConfigFile, rows_);
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    accept();
}
