/*
 * Edits the table that gives each rom file a display name. The grid is the working copy: the tool
 * buttons take it out with Rows, change the vector and put it back with SetRows, and only
 * btOkClick saves. Setup must come first, because LoadTable reads the dictionary's name from
 * ConfigFile; FormShow then fills the grid from that dictionary or, when the file does not exist,
 * from the rom files. DictionaryFile keeps the name LoadTable found and is used again when saving.
 */
#include "studio/main/ui/display_names_dlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/rom_files.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

namespace {

// Shown by FormShow and ButtonRefreshListClick when CollectRomFiles returns no value; an empty
// list is a valid result and gives no message.
constexpr const char* kNoRomFolder = "Rom Directory specified for your screen does not exist. Go to properties and change it";

// The hourglass for the length of one operation.
struct WaitCursor {
    // Qt stacks override cursors, so each set needs its own restore; the destructor does this on
    // an early return or an exception too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TDisplayNamesDlg::TDisplayNamesDlg(studio::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle("Display Names Editor");
    auto* layout = new QVBoxLayout(this);
    NameListEditor = new QTableWidget(0, 2);
    NameListEditor->setHorizontalHeaderLabels({"Rom File", "Display Name"});
    NameListEditor->horizontalHeader()->setStretchLastSection(true);
    NameListEditor->verticalHeader()->hide();
    layout->addWidget(NameListEditor);
    auto* tools = new QHBoxLayout;
    ButtonRefreshList = new QPushButton("Refresh List");
    Button1 = new QPushButton("Find Matching Mame Names");
    tools->addWidget(ButtonRefreshList);
    tools->addWidget(Button1);
    layout->addLayout(tools);
    auto* special = new QGroupBox("Special Processes");
    auto* grid = new QGridLayout(special);
    // Only a starting value; btPerformRemoveClick uses whatever the field holds at the click.
    EditSequenceStart = new QLineEdit("[");
    btPerformRemove = new QPushButton("Perform");
    EditReplace = new QLineEdit;
    EditBy = new QLineEdit;
    btPerformReplace = new QPushButton("Perform");
    grid->addWidget(new QLabel("Remove all characters from : "), 0, 0);
    grid->addWidget(EditSequenceStart, 0, 1);
    grid->addWidget(btPerformRemove, 0, 4);
    grid->addWidget(new QLabel("Replace"), 1, 0);
    grid->addWidget(EditReplace, 1, 1);
    grid->addWidget(new QLabel("by"), 1, 2);
    grid->addWidget(EditBy, 1, 3);
    grid->addWidget(btPerformReplace, 1, 4);
    layout->addWidget(special);
    Gauge = new QProgressBar;
    Gauge->hide();
    layout->addWidget(Gauge);
    auto* buttons = new QHBoxLayout;
    btOk = new QPushButton("Save");
    btCancel = new QPushButton("Cancel");
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);
    connect(ButtonRefreshList, &QPushButton::clicked, this, &TDisplayNamesDlg::ButtonRefreshListClick);
    connect(Button1, &QPushButton::clicked, this, &TDisplayNamesDlg::Button1Click);
    connect(btPerformRemove, &QPushButton::clicked, this, &TDisplayNamesDlg::btPerformRemoveClick);
    connect(btPerformReplace, &QPushButton::clicked, this, &TDisplayNamesDlg::btPerformReplaceClick);
    connect(btOk, &QPushButton::clicked, this, &TDisplayNamesDlg::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDisplayNamesDlg::Setup(const studio::ScreenDialogArgs& args) {
    ScreenName = args.screen_name;
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
    ConfigFile = args.FullPath();
}

// Rows are added only by SetRows, which gives both cells an item, so item() is not null here.
std::vector<studio::NameRow> TDisplayNamesDlg::Rows() const {
    std::vector<studio::NameRow> rows;
    for (int i = 0; i < NameListEditor->rowCount(); ++i)
        rows.push_back({FromQString(NameListEditor->item(i, 0)->text()), FromQString(NameListEditor->item(i, 1)->text())});
    return rows;
}

void TDisplayNamesDlg::SetRows(const std::vector<studio::NameRow>& rows) {
    NameListEditor->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* key = new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].key));
        // The key ties the row to its rom file, so only the title can be edited.
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        NameListEditor->setItem(i, 0, key);
        NameListEditor->setItem(i, 1, new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].title)));
    }
}

// Rebuilds the grid from the dictionary, dropping unsaved edits. An empty path or an unreadable
// file gives an empty grid without a message.
void TDisplayNamesDlg::LoadTable() {
    NameListEditor->setRowCount(0);
    DictionaryFile = studio::ReadConfigValue(ConfigFile, "DICTIONNARY");
    const std::string path = studio::FromProgramFolder(AppDir, DictionaryFile);
    std::vector<studio::NameRow> rows;
    if (!path.empty()) {
        if (const auto lines = nivora::files::ReadLines(path))
            for (const auto& line : *lines) rows.push_back(studio::NameRowFromLine(line));
    }
    SetRows(rows);
}

void TDisplayNamesDlg::FormShow() {
    // Only the value YES after trimming hides the button; the comparison is case-sensitive, so
    // "yes" leaves it visible.
    ButtonRefreshList->setVisible(studio::Trim(studio::ReadConfigValue(ConfigFile, "IsSelectionScreen")) != "YES");
    LoadTable();
    const std::string path = studio::FromProgramFolder(AppDir, DictionaryFile);
    // An existing dictionary wins even when it holds no lines; rom files are collected only when
    // there is none.
    if (!path.empty() && nivora::files::FileExists(path)) return;
    const auto files = studio::CollectRomFiles(ConfigFile, AppDir);
    if (!files) {
        prompts_.Message(kNoRomFolder);
        return;
    }
    std::vector<studio::NameRow> rows;
    for (const auto& f : *files) rows.push_back(studio::RomNameRow(f));
    SetRows(rows);
}

void TDisplayNamesDlg::ButtonRefreshListClick() {
    // Starts again from the saved dictionary, so titles edited since the last save are lost before
    // the rom files are compared with it.
    LoadTable();
    std::vector<studio::NameRow> rows = Rows();
    std::optional<std::vector<std::string>> files;
    {
        // The inner block ends the wait cursor before a message box can open.
        WaitCursor wait;
        files = studio::CollectRomFiles(ConfigFile, AppDir);
    }
    if (!files) {
        prompts_.Message(kNoRomFolder);
        return;
    }
    // The rows are extended in place and the number added comes back: 3 gives "3 new rom(s)
    // added", 0 gives no message.
    const auto added = studio::AddMissingRomRows(rows, *files);
    SetRows(rows);
    if (added > 0) prompts_.Message(std::to_string(added) + " new rom(s) added");
}

void TDisplayNamesDlg::Button1Click() {
    if (NameListEditor->rowCount() == 0) {
        prompts_.Message("No Game in List!");
        return;
    }
    Gauge->show();
    // The title table is read anew at each click. If the file can't be read, title_table_ keeps
    // what it held before and matching goes on with that.
    if (const auto lines = nivora::files::ReadLines(AppDir + "\\metadata\\fulllist.txt"))
        title_table_ = studio::TitleTableFromLines(*lines);
    auto rows = Rows();
    studio::MatchTitles(rows, title_table_);
    SetRows(rows);
    Gauge->reset();
    Gauge->hide();
}

void TDisplayNamesDlg::btPerformRemoveClick() {
    WaitCursor wait;
    auto rows = Rows();
    // All rows are handed over, whatever is selected in the grid.
    studio::CutTitlesAt(rows, FromQString(EditSequenceStart->text()));
    SetRows(rows);
}

void TDisplayNamesDlg::btPerformReplaceClick() {
    WaitCursor wait;
    auto rows = Rows();
    // Both texts are used as typed, without trimming, so spaces in them count.
    studio::ReplaceInTitles(rows, FromQString(EditReplace->text()), FromQString(EditBy->text()));
    SetRows(rows);
}

void TDisplayNamesDlg::btOkClick() {
    try {
        // DictionaryFile is passed as LoadTable last read it. A failed save arrives as an
        // exception; the dialog then stays open with the grid intact, so it can be tried again.
        studio::SaveDisplayNames(ConfigFile, AppDir, DictionaryFile, Rows());
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    accept();
}
