/*
 * Converts the selected ini files of one folder into filters stored for the program. ListedFolder
 * ties the steps together: FormShow or the folder button sets it, ListIniFiles shows its files,
 * and the conversion reads the chosen names from it. AppDir must be set before FormShow, since it
 * is both the first folder listed and the place given to SaveIniFilters.
 */
#include "studio/main/ui/init_convert_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/game_list_editor.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

TInitConvertDialog::TInitConvertDialog(studio::Prompts& prompts, studio::Pickers& pickers, QWidget* parent)
    : QDialog(parent), prompts_(prompts), pickers_(pickers) {
    setWindowTitle("Convert Ini to Nivora Filter File");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Folder where you source INI File are :"));
    auto* row = new QHBoxLayout;
    EditFolder = new QLineEdit("metadata");
    btFolder = new QPushButton("...");
    row->addWidget(EditFolder);
    row->addWidget(btFolder);
    layout->addLayout(row);
    layout->addWidget(new QLabel("Select Ini files you want Convert to  Nivora Filter Files"));
    FileListBox = new QListWidget;
    FileListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(FileListBox);
    btConvert = new QPushButton("Start Conversion");
    Gauge = new QProgressBar;
    layout->addWidget(Gauge);
    layout->addWidget(btConvert);
    connect(btFolder, &QPushButton::clicked, this, &TInitConvertDialog::btFolderClick);
    connect(btConvert, &QPushButton::clicked, this, &TInitConvertDialog::btConvertClick);
}

void TInitConvertDialog::FormShow() {
    // Until a folder has been picked the list follows AppDir; afterwards the picked folder is kept
    // from one opening to the next.
    if (!folder_picked_) ListedFolder = AppDir;
    ListIniFiles();
}

void TInitConvertDialog::ListIniFiles() {
    FileListBox->clear();
    for (const auto& name : nivora::files::ListFolder(ListedFolder, "*.ini", nivora::files::EntryKind::File))
        FileListBox->addItem(ToQString(name));
}

void TInitConvertDialog::btFolderClick() {
    const auto folder = pickers_.SelectFolder("Select Folder");
    EditFolder->setText(folder ? ToQString(*folder) : QString());
    // A cancelled picker and an empty path are treated alike: ListedFolder and the list stay as
    // they were.
    if (!folder || folder->empty()) return;
    ListedFolder = *folder;
    folder_picked_ = true;
    ListIniFiles();
}

void TInitConvertDialog::btConvertClick() {
    std::vector<std::string> chosen;
    // Names are gathered in list order, whatever order they were clicked in.
    for (int i = 0; i < FileListBox->count(); ++i)
        if (FileListBox->item(i)->isSelected()) chosen.push_back(FromQString(FileListBox->item(i)->text()));
    if (chosen.empty()) {
        prompts_.Message("You must select some ini files!");
        return;
    }
    // The bar shows the index of the file being worked on: with 3 files it runs 0, 1, 2 and is
    // full when the last one starts.
    Gauge->setRange(0, static_cast<int>(chosen.size()) - 1);
    Gauge->setValue(0);
    try {
        // The first failure ends the loop. If the second of 3 files cannot be read, the filters of
        // the first are already saved and the third is not tried.
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            Gauge->setValue(static_cast<int>(i));
            const auto lines = nivora::files::ReadLines(ListedFolder + "\\" + chosen[i]);
            // Thrown so that an unreadable file reaches the same message as any other error below.
            if (!lines) throw studio::StudioError("Cannot open file \"" + ListedFolder + "\\" + chosen[i] + "\".");
            // The file name without its extension goes along with the lines, so "genres.ini" is
            // passed on as "genres".
            studio::SaveIniFilters(AppDir, studio::IniToFilters(studio::StripExtension(chosen[i]), *lines));
        }
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        return;
    }
    prompts_.Message("Done!");
}
