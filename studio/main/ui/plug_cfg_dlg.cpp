/*
 * Edits a plug-in's parameter file as a table of keys and values. FormShow reads ParamFile, which
 * must be set beforehand, into the table; selecting a row decides which helper buttons appear, and
 * their results go through SetValue into that row. Arm switches the dialog into a state in which
 * the next usable key press becomes the value. The table is the only copy of the edits, and
 * nothing reaches the disk until Save.
 */
#include "studio/main/ui/plug_cfg_dlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/ui/qt_prompts.h"
#include "studio/main/ui/qt_virtual_keys.h"

using nivora::studio::FromQString;
using nivora::studio::ToQString;
namespace studio = nivora::studio;

TPlugCfgDlg::TPlugCfgDlg(studio::Prompts& prompts, studio::Pickers& pickers, QWidget* parent)
    : QDialog(parent), prompts_(prompts), pickers_(pickers) {
    setWindowTitle("Plugin's config");
    auto* layout = new QVBoxLayout(this);
    PlugCfgList = new QTableWidget(0, 2);
    PlugCfgList->setHorizontalHeaderLabels({"Key", "Value"});
    PlugCfgList->horizontalHeader()->setStretchLastSection(true);
    PlugCfgList->verticalHeader()->hide();
    layout->addWidget(PlugCfgList);
    LabelPressKey = new QLabel("Press the key you want obtain the KEYCODE");
    LabelPressKey->setStyleSheet("color: red; background: yellow;");
    layout->addWidget(LabelPressKey);
    auto* help = new QHBoxLayout;
    btChangeKeyCode = new QPushButton("change Key code");
    btChangeDirectory = new QPushButton("change Directory");
    btSelectFile = new QPushButton("Select File");
    for (auto* b : {btChangeKeyCode, btChangeDirectory, btSelectFile}) help->addWidget(b);
    layout->addLayout(help);
    auto* buttons = new QHBoxLayout;
    btSavePlugParam = new QPushButton("Save");
    btplugparamclose = new QPushButton("Close");
    buttons->addWidget(btSavePlugParam);
    buttons->addWidget(btplugparamclose);
    layout->addLayout(buttons);
    // In a dialog, push buttons are auto-default, so Enter pressed while editing a value could
    // trigger one of them.
    for (auto* b : {btChangeKeyCode, btChangeDirectory, btSelectFile, btSavePlugParam, btplugparamclose}) b->setAutoDefault(false);
    connect(PlugCfgList, &QTableWidget::currentCellChanged, this, [this](int row) { PlugCfgListSelectCell(row); });
    connect(btChangeKeyCode, &QPushButton::clicked, this, &TPlugCfgDlg::btChangeKeyCodeClick);
    connect(btChangeDirectory, &QPushButton::clicked, this, &TPlugCfgDlg::btChangeDirectoryClick);
    connect(btSelectFile, &QPushButton::clicked, this, &TPlugCfgDlg::btSelectFileClick);
    connect(btSavePlugParam, &QPushButton::clicked, this, &TPlugCfgDlg::btSavePlugParamClick);
    connect(btplugparamclose, &QPushButton::clicked, this, &QDialog::reject);
}

void TPlugCfgDlg::FormShow() {
    // A file that cannot be read gives an empty table, not an error.
    const auto rows = studio::ParamRowsFromLines(nivora::files::ReadLines(ParamFile).value_or(std::vector<std::string>{}));
    // Keeps the filling from being taken for a selection; signals resume when the method returns.
    const QSignalBlocker block(PlugCfgList);
    PlugCfgList->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        auto* key = new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].key));
        // Keys are fixed, because they name the parameters and select the help for a row; only
        // values can be edited.
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        PlugCfgList->setItem(i, 0, key);
        PlugCfgList->setItem(i, 1, new QTableWidgetItem(ToQString(rows[static_cast<std::size_t>(i)].value)));
    }
    // No row is chosen yet, so SetValue has no target and the helper buttons stay hidden until one
    // is.
    CurrentRow = -1;
    Arm(false);
    for (auto* b : {btChangeKeyCode, btChangeDirectory, btSelectFile}) b->hide();
}

// Switches the wait for a key on or off. While it lasts the table, Save, Close and the key button
// are disabled, so the press is not used up by one of them.
void TPlugCfgDlg::Arm(bool armed) {
    WaitingForKey = armed;
    for (QWidget* w : std::initializer_list<QWidget*>{PlugCfgList, btSavePlugParam, btplugparamclose, btChangeKeyCode})
        w->setEnabled(!armed);
    LabelPressKey->setVisible(armed);
    // Comes after the disabling, which can move the focus elsewhere; the dialog must hold it for
    // keyPressEvent to be called.
    if (armed) setFocus();
}

void TPlugCfgDlg::PlugCfgListSelectCell(int row) {
    // The table reports row -1 when no cell is current; the last valid row then stays chosen.
    if (row < 0 || row >= PlugCfgList->rowCount()) return;
    CurrentRow = row;
    const auto help = studio::HelpForParam(FromQString(PlugCfgList->item(row, 0)->text()));
    btChangeKeyCode->setVisible(help.key_code);
    btChangeDirectory->setVisible(help.folder);
    btSelectFile->setVisible(help.file);
    // Changed only for file parameters; for other rows the button that uses the filter is hidden.
    if (help.file) FileFilter = help.file_filter;
}

void TPlugCfgDlg::SetValue(const std::string& value) {
    // Guards against a call before any row was selected and against a row number the table no
    // longer has.
    if (CurrentRow < 0 || CurrentRow >= PlugCfgList->rowCount()) return;
    PlugCfgList->item(CurrentRow, 1)->setText(ToQString(value));
}

void TPlugCfgDlg::btChangeKeyCodeClick() { Arm(true); }

void TPlugCfgDlg::keyPressEvent(QKeyEvent* event) {
    // Outside the wait, keys keep their usual dialog meaning, such as Escape to close. During it
    // that handling is skipped, so Escape does not close the dialog.
    if (!WaitingForKey) return QDialog::keyPressEvent(event);
    event->accept();
    // A key that is still held down keeps sending events; only a fresh press counts.
    if (event->isAutoRepeat()) return;
    const auto vk = studio::VirtualKeyOf(*event);
    // 0 means that the key has no code: the dialog stays armed and waits for another.
    if (vk == 0) return;
    // Stored as decimal text: code 65 becomes "65".
    SetValue(std::to_string(vk));
    Arm(false);
}

void TPlugCfgDlg::btChangeDirectoryClick() {
    if (const auto folder = pickers_.SelectFolder("Please specify a directory")) SetValue(*folder);
}

void TPlugCfgDlg::btSelectFileClick() {
    if (const auto file = pickers_.OpenFile("Select File", FileFilter)) SetValue(*file);
}

// Reads the rows back in table order. FormShow gave each row both cells, so item() finds one in
// either column.
std::vector<studio::ParamRow> TPlugCfgDlg::Rows() const {
    std::vector<studio::ParamRow> rows;
    for (int i = 0; i < PlugCfgList->rowCount(); ++i)
        rows.push_back({FromQString(PlugCfgList->item(i, 0)->text()), FromQString(PlugCfgList->item(i, 1)->text())});
    return rows;
}

void TPlugCfgDlg::btSavePlugParamClick() {
    try {
        studio::SaveLines(ParamFile, studio::ParamRowLines(Rows()));
    } catch (const std::exception& e) {
        prompts_.Message(e.what());
        // A failed save leaves the dialog open with the edits intact, so the user can try again;
        // accept() is reached only after the lines were written.
        return;
    }
    accept();
}
