// The "LED-Wiz Game Settings" page: the game list, the 88 control boxes, per-game light files and
// their generation from MAME's XML game list.
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/hardware/rules/control_names.h"
#include "studio/hardware/rules/light_file.h"
#include "studio/hardware/rules/light_generator.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "studio/main/rules/studio_error.h"

namespace hw = nivora::studio::hardware;

QWidget* TLedWizDlg::BuildGamePage() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    ListBoxGameList = new QListWidget;
    ListBoxGameList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    left->addWidget(ListBoxGameList);
    btLoadGame = new QPushButton("Load user Game List");
    btLoadGame->setToolTip("Load a user Game List");
    btsavegamecfg = new QPushButton("Save");
    btsavegamecfg->setToolTip("Save settings for the selected game in the game list");
    BtMameXml = new QPushButton("Autogenerate from MAME");
    BtMameXml->setToolTip("Auto-generate all setting file from MAME");
    BtGameListFromXML = new QPushButton("Game List from MAME");
    BtGameListFromXML->setToolTip("Generate a game list from MAME");
    CheckBoxNewRomsOnly = new QCheckBox("new roms only");
    CheckBoxRomToTitle = new QCheckBox("Display Title");
    btChangeFont = new QPushButton("Font");
    btChangeFont->setToolTip("Change Game List Fonts");
    ProgressGame = new QProgressBar;
    ProgressGame->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btLoadGame, btsavegamecfg, BtMameXml, BtGameListFromXML,
                                                      CheckBoxNewRomsOnly, CheckBoxRomToTitle, btChangeFont, ProgressGame})
        left->addWidget(w);
    layout->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* grid = new QGridLayout;
    const auto& names = hw::PlayerControlNames();
    // The names run player after player, and each player gets a column: index kNamesPerPlayer
    // lands in row 0 of column 1. There must be as many names as ControlBoxes has places, because
    // the loops over that array use each pointer without a null check.
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        auto* box = new QCheckBox(QString::fromStdString(names[static_cast<std::size_t>(i)]));
        grid->addWidget(box, i % hw::kNamesPerPlayer, i / hw::kNamesPerPlayer);
        ControlBoxes[static_cast<std::size_t>(i)] = box;
        // Bound to toggled and not clicked, so that setChecked from code also reaches
        // ControlBoxClick; loading a game and unchecking the boxes depend on it.
        connect(box, &QCheckBox::toggled, this, [this, i] { ControlBoxClick(i); });
    }
    right->addLayout(grid);
    right->addWidget(new QLabel("Checkbox have been enabled in function on that you have wired on the previous tab."));
    layout->addLayout(right, 3);

    // Emitted for a click by the user, not when SetGameList refills the list, so a new list does
    // not load a game by itself.
    connect(ListBoxGameList, &QListWidget::itemClicked, this, [this] { ListBoxGameListClick(); });
    connect(btsavegamecfg, &QPushButton::clicked, this, [this] { btsavegamecfgClick(); });
    connect(btLoadGame, &QPushButton::clicked, this, [this] { btLoadGameClick(); });
    connect(BtMameXml, &QPushButton::clicked, this, [this] { BtMameXmlClick(); });
    connect(BtGameListFromXML, &QPushButton::clicked, this, [this] { BtGameListFromXMLClick(); });
    connect(CheckBoxRomToTitle, &QCheckBox::clicked, this, [this] { CheckBoxRomToTitleClick(); });
    connect(btChangeFont, &QPushButton::clicked, this, [this] { btChangeFontClick(); });
    return page;
}

// ROW must exist, as item() gives null outside the list. The game's name lives in the item's
// UserRole data while the text may be a title, so code that needs the name reads the data and not
// the text.
void TLedWizDlg::ShowGameRow(int row) {
    QListWidgetItem* item = ListBoxGameList->item(row);
    const std::string name = item->data(Qt::UserRole).toString().toStdString();
    item->setText(QString::fromStdString(CheckBoxRomToTitle->isChecked() ? hw::LookupGameTitle(name, ListBoxFullList)
                                                                         : name));
    // The stripes follow the row number: rows 0, 2 and 4 are white, 1, 3 and 5 pale yellow.
    item->setBackground(row % 2 == 0 ? QColor(255, 255, 255) : QColor(255, 255, 208));
    item->setForeground(QColor(0, 0, 255));
}

// Replaces the whole list. The names come by value because they are sorted in place before the
// rows are made.
void TLedWizDlg::SetGameList(std::vector<std::string> names) {
    hw::SortGameList(names);
    ListBoxGameList->clear();
    for (const auto& name : names) {
        auto* item = new QListWidgetItem;
        item->setData(Qt::UserRole, QString::fromStdString(name));
        ListBoxGameList->addItem(item);
    }
    // A second pass, because ShowGameRow finds its item by row and so needs it in the list
    // already.
    for (int row = 0; row < ListBoxGameList->count(); ++row) ShowGameRow(row);
}

// Gives the names in the order shown, the same whether or not titles are displayed.
std::vector<std::string> TLedWizDlg::GameListNames() const {
    std::vector<std::string> names;
    for (int row = 0; row < ListBoxGameList->count(); ++row)
        names.push_back(ListBoxGameList->item(row)->data(Qt::UserRole).toString().toStdString());
    return names;
}

// Brings the page up to date with the folder at each showing. Pending port changes are saved
// first, so the map files read below already contain them.
void TLedWizDlg::TabSheet2Show() {
    ChangedMapSave();
    ListBoxMap.clear();
    bool any = false;
    // Board files are numbered from 1, one above CurrentDevice. A board without a readable file is
    // skipped, and with no folder set the loop does not run at all.
    for (int n = 1; n <= hw::kBoards && !LedWizFolder.empty(); ++n) {
        const auto lines = nivora::files::ReadLines(hw::PortMapPath(LedWizFolder, n));
        if (!lines) continue;
        any = true;
        ListBoxMap.insert(ListBoxMap.end(), lines->begin(), lines->end());
    }
    if (!any)
        prompts_.Message("No Setting files found! Did you save on the previous tab? or Check the LED-Wiz folder.");
    // Needs the lines just collected in ListBoxMap; run earlier, it would judge the boxes by the
    // former wiring.
    EnableWiredControls();
    const bool xml = !XmlFile.empty() && nivora::files::FileExists(XmlFile);
    if (!xml) prompts_.Message("XML Mame file is no found. autogenerate function disabled!");
    BtGameListFromXML->setEnabled(xml);
    BtMameXml->setEnabled(xml);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    SetGameList(LedWizFolder.empty() ? std::vector<std::string>{} : hw::GameListFromFolder(LedWizFolder));
    const auto titles = nivora::files::ReadLines(AppDir + "\\metadata\\fulllist.txt");
    // An unreadable title file leaves the titles loaded before in place.
    if (titles) ListBoxFullList = *titles;
    QGuiApplication::restoreOverrideCursor();
}

// Changes which boxes can be clicked, not their check marks, so a box checked earlier stays
// checked when its control is no longer wired.
void TLedWizDlg::EnableWiredControls() {
    for (auto* box : ControlBoxes) box->setEnabled(hw::IsWired(box->text().toStdString(), ListBoxMap));
}

// Each box that was checked fires toggled, so its lines are also taken out of ListBoxGameCfg
// through ControlBoxClick.
void TLedWizDlg::UncheckPlayerControls() {
    for (auto* box : ControlBoxes) box->setChecked(false);
}

// Keeps ListBoxGameCfg in step with the boxes. It runs for changes by the user and from code
// alike, and that list is what Save writes.
void TLedWizDlg::ControlBoxClick(int index) {
    QCheckBox* box = ControlBoxes[static_cast<std::size_t>(index)];
    const std::string name = box->text().trimmed().toStdString();
    if (box->isChecked())
        hw::AddControlLines(name, ListBoxMap, ListBoxGameCfg);
    else
        hw::RemoveControlLines(name, ListBoxGameCfg);
}

// Takes just the control names from the file. The light lines are built again from the present
// ListBoxMap as each box is checked, so they follow the current wiring and not that of the time
// the file was saved. The boxes must be unchecked beforehand, since one already checked fires no
// toggled and adds no lines. A control without a box is passed over.
void TLedWizDlg::LoadGameLedFile(const std::string& path) {
    const auto lines = nivora::files::ReadLines(path);
    if (!lines) return;
    for (const auto& control : hw::ControlsInLightFile(*lines)) {
        for (auto* box : ControlBoxes) {
            if (box->text().trimmed().toStdString() == control) {
                if (!box->isChecked()) box->setChecked(true);
                break;
            }
        }
    }
}

// The boxes are unchecked before the lines are cleared: unchecking edits ListBoxGameCfg, and the
// clear then drops whatever is left, so the next game starts from an empty list. With no current
// row it ends there and CurrentGame keeps its value.
void TLedWizDlg::ListBoxGameListClick() {
    UncheckPlayerControls();
    ListBoxGameCfg.clear();
    QListWidgetItem* item = ListBoxGameList->currentItem();
    if (item == nullptr) return;
    CurrentGame = item->data(Qt::UserRole).toString().toStdString();
    // The name becomes part of a path, so one that is not a plain game name is not looked up and
    // its boxes stay unchecked.
    if (!LedWizFolder.empty() && hw::IsPlainGameName(CurrentGame)) {
        const std::string path = hw::LightFilePath(LedWizFolder, CurrentGame);
        if (nivora::files::FileExists(path)) LoadGameLedFile(path);
    }
    ListBoxGameList->setToolTip(QString::fromStdString(hw::LookupGameTitle(CurrentGame, ListBoxFullList)));
}

void TLedWizDlg::btsavegamecfgClick() {
    if (LedWizFolder.empty() || !nivora::files::FolderExists(LedWizFolder)) {
        prompts_.Message("Nothing saved: no LED-Wiz folder is set (or it does not exist). Choose one on the \"Folder "
                         "Settings\" page.");
        return;
    }
    // Refused names are collected and reported together after the loop, so one of them does not
    // hold up the other selected games.
    std::vector<std::string> refused;
    try {
        hw::LightFileWriter writer(LedWizFolder);
        for (int row = 0; row < ListBoxGameList->count(); ++row) {
            QListWidgetItem* item = ListBoxGameList->item(row);
            if (!item->isSelected()) continue;
            const std::string game = item->data(Qt::UserRole).toString().toStdString();
            if (!hw::IsPlainGameName(game)) {
                refused.push_back(game);
                continue;
            }
            // Every selected game gets the same lines, those of the boxes as they stand now,
            // whichever game was clicked last.
            writer.Write(game, ListBoxGameCfg, false);
        }
    } catch (const nivora::studio::StudioError& error) {
        prompts_.Message(error.what());
        return;
    }
    if (!refused.empty()) {
        std::string names;
        for (const auto& n : refused) names += (names.empty() ? "" : ", ") + n;
        prompts_.Message("Not saved, these names cannot be file names: " + names);
    }
    prompts_.Message("Done!");
}

void TLedWizDlg::btLoadGameClick() {
    const auto file = pickers_.OpenFile("Load a user Game List", "Game List|*.GAMELIST");
    if (!file) return;
    const auto lines = nivora::files::ReadLines(*file);
    if (!lines) {
        prompts_.Message("Cannot open file \"" + *file + "\".");
        return;
    }
    // Reached when the file was read, so a cancelled picker or an unreadable file leaves the list
    // as it was.
    SetGameList(hw::GameListFromUserList(*lines));
}

// Redraws the rows from the names kept in their data; order and selection do not change.
void TLedWizDlg::CheckBoxRomToTitleClick() {
    for (int row = 0; row < ListBoxGameList->count(); ++row) ShowGameRow(row);
}

void TLedWizDlg::btChangeFontClick() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, ListBoxGameList->font(), this);
    if (ok) ListBoxGameList->setFont(font);
}

namespace {

// Shows the bytes read on BAR and lets the window repaint; user input waits.
bool ShowProgress(QProgressBar* bar, std::uint64_t done, std::uint64_t total) {
    // Scales to the bar's range of 0 to 1000: 512 of 2048 bytes give 250. A total of 0 would
    // divide by zero, so the bar then stays where it is.
    if (total > 0) bar->setValue(static_cast<int>(done * 1000 / total));
    // The generation runs on the UI thread, so without this the bar would not repaint. Clicks and
    // keys stay queued, which keeps a second generation from starting inside the first, but timers
    // still fire.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

} // namespace

void TLedWizDlg::BtMameXmlClick() {
    if (!prompts_.Confirm("Confirm Autogeneration from :" + XmlFile + " ?")) return;
    if (XmlFile.empty() || !nivora::files::FileExists(XmlFile)) {
        prompts_.Message(XmlFile + " not found!");
        return;
    }
    if (LedWizFolder.empty() || !nivora::files::FolderExists(LedWizFolder)) {
        prompts_.Message("No light file written: no LED-Wiz folder is set (or it does not exist).");
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ListBoxGameCfg.clear();
    // Must match the factor of 1000 in ShowProgress.
    ProgressGame->setRange(0, 1000);
    ProgressGame->setValue(0);
    ProgressGame->setVisible(true);
    hw::GenerationRequest request;
    request.xml_path = XmlFile;
    request.led_folder = LedWizFolder;
    // The lines TabSheet2Show collected when the page was last shown.
    request.map_lines = ListBoxMap;
    request.new_only = CheckBoxNewRomsOnly->isChecked();
    const auto result = hw::GenerateLightFiles(
        request, [this](std::uint64_t done, std::uint64_t total) { return ShowProgress(ProgressGame, done, total); });
    ProgressGame->setVisible(false);
    // Done before the result is judged, so after an error the list shows the games that were
    // returned.
    SetGameList(result.games);
    QGuiApplication::restoreOverrideCursor();
    // A write error is reported ahead of a reading error, and each returns, so one message appears
    // for a run.
    if (!result.write_error.empty()) {
        prompts_.Message(result.write_error);
        return;
    }
    if (!result.listing.ok) {
        prompts_.Message("The XML game list could not be read to its end (" + result.listing.error +
                         "); the light files of the games before that point were written.");
        return;
    }
    prompts_.Message("All Settings for game have been done! You can use as is or if you need modify for some game.");
}

void TLedWizDlg::BtGameListFromXMLClick() {
    if (!prompts_.Confirm("Confirm building list from :" + XmlFile + " ?")) return;
    if (XmlFile.empty() || !nivora::files::FileExists(XmlFile)) {
        prompts_.Message(XmlFile + " not found!");
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    hw::GenerationRequest request;
    request.xml_path = XmlFile;
    // With writing off, the request needs neither the LED-Wiz folder nor the map lines, so the
    // folder is not checked here as it is in BtMameXmlClick.
    request.write_files = false;
    const auto result = hw::GenerateLightFiles(request);
    // The list is filled even when reading stopped early; the message below then tells that it is
    // not complete.
    SetGameList(result.games);
    QGuiApplication::restoreOverrideCursor();
    if (!result.listing.ok) prompts_.Message("The XML game list could not be read to its end (" + result.listing.error + ").");
}
