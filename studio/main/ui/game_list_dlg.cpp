/*
 * Builds a list of games from the ROM files found for a screen, as either its game list or its
 * exclude list, depending on ExcludeMode. The model holds both lists and the filter; the list
 * widgets are views that Refill rebuilds from it after each transfer. Widget row numbers are
 * passed to the model as they are, so both must keep the same order. Setup must run before
 * FormShow, which loads the data and returns false if the ROM files cannot be collected. Changes
 * are saved by the two Ok buttons alone.
 */
#include "studio/main/ui/game_list_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/rom_files.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

namespace {

QStringList ToQStrings(const std::vector<std::string>& rows) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto& r : rows) out.push_back(ToQString(r));
    return out;
}

// Qt does not sort the selected indexes, so the rows may come in any order and ascending positions
// must not be assumed.
std::vector<std::size_t> SelectedRows(const QListWidget* list) {
    std::vector<std::size_t> rows;
    for (const auto& index : list->selectionModel()->selectedIndexes()) rows.push_back(static_cast<std::size_t>(index.row()));
    return rows;
}

} // namespace

TGameListDlg::TGameListDlg(studio::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    auto* layout = new QGridLayout(this);
    ListBoxRoms = new QListWidget;
    ListBoxGameList = new QListWidget;
    for (auto* l : {ListBoxRoms, ListBoxGameList}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Lets Qt measure one row instead of each of them, which matters for long ROM lists.
        l->setUniformItemSizes(true);
    }
    ComboBoxFilter = new QComboBox;
    btAddToGameList = new QPushButton(">");
    BtAddAll = new QPushButton(">>filtered");
    BtRemoveGame = new QPushButton("<");
    BtRemoveAll = new QPushButton("<< filtered");
    btOk = new QPushButton("OK");
    BitBtn4 = new QPushButton("Cancel");
    // A second Ok button for the exclude list; FormShow makes one of the two visible, and each has
    // its own save handler.
    BtOkExclude = new QPushButton("Ok");
    layout->addWidget(new QLabel("Roms Available  :"), 0, 0);
    layout->addWidget(new QLabel("Game List :"), 0, 2);
    layout->addWidget(ListBoxRoms, 1, 0);
    auto* moves = new QVBoxLayout;
    for (auto* b : {btAddToGameList, BtAddAll, BtRemoveGame, BtRemoveAll}) moves->addWidget(b);
    layout->addLayout(moves, 1, 1);
    layout->addWidget(ListBoxGameList, 1, 2);
    layout->addWidget(new QLabel("Filter applied on Transfer  :"), 2, 0);
    layout->addWidget(ComboBoxFilter, 3, 0);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {btOk, BtOkExclude, BitBtn4}) buttons->addWidget(b);
    layout->addLayout(buttons, 3, 2);
    connect(ComboBoxFilter, &QComboBox::currentIndexChanged, this, [this] { ComboBoxFilterChange(); });
    connect(btAddToGameList, &QPushButton::clicked, this, &TGameListDlg::btAddToGameListClick);
    connect(BtAddAll, &QPushButton::clicked, this, &TGameListDlg::BtAddAllClick);
    connect(BtRemoveGame, &QPushButton::clicked, this, &TGameListDlg::BtRemoveGameClick);
    connect(BtRemoveAll, &QPushButton::clicked, this, &TGameListDlg::BtRemoveAllClick);
    connect(btOk, &QPushButton::clicked, this, &TGameListDlg::btOkClick);
    connect(BtOkExclude, &QPushButton::clicked, this, &TGameListDlg::BtOkExcludeClick);
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
}

void TGameListDlg::Setup(const studio::ScreenDialogArgs& args) {
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
    ConfigFile = args.FullPath();
}

bool TGameListDlg::FormShow() {
    // The model is emptied before anything can fail, so the early return below does not leave it
    // with lists or a filter from an earlier showing.
    model_.SetGames({});
    model_.SetRoms({});
    model_.ClearFilter();
    GameListFile = studio::ReadConfigValue(ConfigFile, "GAMELIST");
    auto roms = studio::CollectRomFiles(ConfigFile, AppDir);
    if (!roms) {
        prompts_.Message("Rom Directory defined in your screen does not exists!");
        return false;
    }
    model_.SetRoms(std::move(*roms));
    {
        // Adding the first name would select it and run ComboBoxFilterChange, setting a filter the
        // user never chose. The inner scope ends the block once the combo box is filled.
        const QSignalBlocker block(ComboBoxFilter);
        ComboBoxFilter->clear();
        auto names = studio::ListFilterNames(AppDir);
        // Added before sorting, so the "no filter" entry appears at its sorted place and not at a
        // fixed position.
        names.push_back(studio::kNoFilter);
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return nivora::files::NtfsLess(a, b); });
        ComboBoxFilter->addItems(ToQStrings(names));
        ComboBoxFilter->setCurrentIndex(-1);
    }
    // Mode 0 edits the file named by GAMELIST; any other value edits the one beside the
    // configuration, so "C:\Proj\a.cfg" leads to "C:\Proj\a.cfg.EXCLUDELIST".
    const std::string list = ExcludeMode == 0 ? studio::FromProgramFolder(AppDir, GameListFile) : ConfigFile + ".EXCLUDELIST";
    // A list that cannot be read opens as an empty one instead of stopping the dialog.
    if (!list.empty()) model_.SetGames(nivora::files::ReadLines(list).value_or(std::vector<std::string>{}));
    btOk->setVisible(ExcludeMode == 0);
    BtOkExclude->setVisible(ExcludeMode != 0);
    setWindowTitle(ExcludeMode == 0 ? "Game List Editor" : "Exclude List Editor");
    Refill();
    return true;
}

// Clearing the widgets also drops their selection, so row numbers taken before a change are not
// applied to the new contents.
void TGameListDlg::Refill() {
    ListBoxRoms->clear();
    ListBoxRoms->addItems(ToQStrings(model_.Roms()));
    ListBoxGameList->clear();
    ListBoxGameList->addItems(ToQStrings(model_.Games()));
}

void TGameListDlg::ComboBoxFilterChange() {
    const std::string entry = FromQString(ComboBoxFilter->currentText());
    // Having no selection, as right after FormShow, counts the same as choosing the "no filter"
    // entry. The lists on screen stay as they are, because the filter is meant for the transfer
    // buttons.
    if (ComboBoxFilter->currentIndex() < 0 || entry == studio::kNoFilter) model_.ClearFilter();
    else model_.SetFilter(studio::ReadFilter(AppDir, entry));
}

void TGameListDlg::btAddToGameListClick() {
    model_.AddRows(SelectedRows(ListBoxRoms));
    Refill();
}

void TGameListDlg::BtAddAllClick() {
    const auto added = model_.AddFiltered();
    Refill();
    // The message comes after Refill, so the lists are already up to date while it is shown.
    if (added == 0) prompts_.Message(studio::kNoRomAdded);
}

void TGameListDlg::BtRemoveGameClick() {
    model_.RemoveRows(SelectedRows(ListBoxGameList));
    Refill();
}

void TGameListDlg::BtRemoveAllClick() {
    // Works by the filter and ignores the selected rows, unlike BtRemoveGameClick; a count of zero
    // is reported to the user.
    const auto removed = model_.RemoveFiltered();
    Refill();
    if (removed == 0) prompts_.Message(studio::kNoRomRemoved);
}

void TGameListDlg::btOkClick() {
    try {
        // The configuration path is passed, not GameListFile. If saving throws, accept() is
        // skipped and the edited list stays open for another try.
        studio::SaveGameList(ConfigFile, model_.Games());
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    accept();
}

// The counterpart of btOkClick for the exclude list, with the same handling of a failed save; its
// button is visible when ExcludeMode is not 0.
void TGameListDlg::BtOkExcludeClick() {
    try {
        studio::SaveExcludeList(ConfigFile, model_.Games());
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    accept();
}
