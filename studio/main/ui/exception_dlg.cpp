/*
 * Edits the command lines given to single games of a screen, kept in a file named after the
 * configuration file with ".Exception" added. Setup stores the paths and must run before FormShow,
 * which fills the game names and the existing lines from them. Adding and removing change the list
 * widget alone; Ok passes the whole list to SaveExceptions, and Cancel closes without saving.
 */
#include "studio/main/ui/exception_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/exception_list.h"
#include "studio/main/rules/rom_files.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

TExceptionDlg::TExceptionDlg(studio::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle("Exception Command");
    auto* layout = new QVBoxLayout(this);
    ComboBoxListGame = new QComboBox;
    ComboBoxListGame->setEditable(true);
    // The field is editable so that a name missing from the game list can be typed; NoInsert keeps
    // Enter from adding that text to the drop-down.
    ComboBoxListGame->setInsertPolicy(QComboBox::NoInsert);
    EditCmdLine = new QLineEdit;
    ButtonAdd = new QPushButton("Add Exception");
    ButtonDel = new QPushButton("Remove Line");
    ListBoxCommand = new QListWidget;
    btOk = new QPushButton("Ok");
    bCancel = new QPushButton("Cancel");
    layout->addWidget(new QLabel("ROM :"));
    layout->addWidget(ComboBoxListGame);
    layout->addWidget(new QLabel("Command Line to Execute for a given Rom or Config :"));
    layout->addWidget(EditCmdLine);
    auto* edits = new QHBoxLayout;
    edits->addWidget(ButtonAdd);
    edits->addWidget(ButtonDel);
    layout->addLayout(edits);
    layout->addWidget(ListBoxCommand);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btOk);
    buttons->addWidget(bCancel);
    layout->addLayout(buttons);
    connect(ButtonAdd, &QPushButton::clicked, this, &TExceptionDlg::ButtonAddClick);
    connect(ButtonDel, &QPushButton::clicked, this, &TExceptionDlg::ButtonDelClick);
    connect(btOk, &QPushButton::clicked, this, &TExceptionDlg::btOkClick);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TExceptionDlg::Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
                          const std::string& app_dir) {
    // The argument is a bare name but the member is a full path: "C:\Proj" and "a.cfg" give
    // "C:\Proj\a.cfg", and the exceptions are then read from "C:\Proj\a.cfg.Exception".
    ConfigFile = project_dir + "\\" + config_file;
    ScreenName = screen_name;
    ProjectDir = project_dir;
    AppDir = app_dir;
}

void TExceptionDlg::FormShow() {
    ComboBoxListGame->clear();
    ComboBoxListGame->setEditText("");
    EditCmdLine->clear();
    const std::string list = studio::FromProgramFolder(AppDir, studio::ReadConfigValue(ConfigFile, "GAMELIST"));
    if (!list.empty()) {
        if (const auto lines = nivora::files::ReadLines(list)) {
            QStringList names;
            for (const auto& n : studio::ExceptionGameNames(*lines)) names << ToQString(n);
            names.sort(Qt::CaseInsensitive);
            ComboBoxListGame->addItems(names);
            // Adding items to an empty combo box selects the first one, so the selection and the
            // text are cleared again; otherwise a command could be added for a game nobody chose.
            ComboBoxListGame->setCurrentIndex(-1);
            ComboBoxListGame->setEditText("");
        }
    }
    ListBoxCommand->clear();
    // If the file cannot be read, the list simply starts empty.
    if (const auto lines = nivora::files::ReadLines(ConfigFile + ".Exception"))
        for (const auto& l : *lines) ListBoxCommand->addItem(ToQString(l));
}

void TExceptionDlg::ButtonAddClick() {
    const auto made = studio::MakeExceptionLine(FromQString(ComboBoxListGame->currentText()), FromQString(EditCmdLine->text()));
    // No line means the input was not accepted; an empty refusal ends the click without a message.
    if (!made.line) {
        if (!made.refusal.empty()) prompts_.Message(made.refusal);
        return;
    }
    ListBoxCommand->addItem(ToQString(*made.line));
}

void TExceptionDlg::ButtonDelClick() {
    const int row = ListBoxCommand->currentRow();
    // A row can be current without being selected, for example after Ctrl+click clears the
    // highlight, so both are checked before anything is removed.
    if (row < 0 || !ListBoxCommand->currentItem()->isSelected()) return;
    // takeItem() hands ownership to the caller, so the item has to be deleted here.
    delete ListBoxCommand->takeItem(row);
}

std::vector<std::string> TExceptionDlg::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < ListBoxCommand->count(); ++i) lines.push_back(FromQString(ListBoxCommand->item(i)->text()));
    return lines;
}

void TExceptionDlg::btOkClick() {
    try {
        studio::SaveExceptions(ConfigFile, Lines());
    } catch (const std::exception& e) {
        // A failed save shows the reason and skips accept(), which keeps the dialog open with the
        // edited lines.
        prompts_.Message(e.what());
        return;
    }
    accept();
}
