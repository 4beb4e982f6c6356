// The "LED-Wiz Hardware Settings" page: one board's port map, its file, and the live tests.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/hardware/rules/control_names.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace hw = nivora::studio::hardware;

namespace {

// Shows one board's port map as a row of control and level for each output, and moves it between
// the widgets, the board's file and the device. The widgets hold the working copy: ShownPortMap
// reads them, LoadPortMap fills them, and SavePortMap writes what they show. Two shared fields
// keep this consistent: loading_ silences the change handlers while code fills the rows, and
// unknown_controls_ keeps names the lists cannot show. PortMapDirty marks edits made by the user.
// Device calls are made directly for live changes and on a worker for the full test.
QColor PlayerColour(const std::string& name) {
    switch (hw::PlayerOfName(name)) {
        case 1: return QColor(255, 0, 0);
        case 2: return QColor(58, 165, 5);
        case 3: return QColor(0, 0, 255);
        case 4: return QColor(251, 67, 251);
        default: return QColor(0, 0, 0);
    }
}

} // namespace

QWidget* TLedWizDlg::BuildHardwarePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("LED-Wiz Number :  "));
    ComboBoxLedwiz = new QComboBox;
    // Item 0 is board 1, so the other methods add 1 to the current index to get the board number.
    for (int n = 1; n <= hw::kBoards; ++n) ComboBoxLedwiz->addItem(QString::number(n));
    ComboBoxLedwiz->setToolTip("LED-Wiz device number (When you change this value , Settings are saved automically "
                               "for the last LED-Wiz selected)");
    top->addWidget(ComboBoxLedwiz);
    top->addWidget(new QLabel("Global Pulse :"));
    TrackBar1 = new QSlider(Qt::Horizontal);
    TrackBar1->setRange(1, 7);
    TrackBar1->setValue(hw::kDefaultPulse);
    TrackBar1->setToolTip("Global Pulse (a kind of global intensity power)");
    top->addWidget(TrackBar1);
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    ButtonTestSelected = new QPushButton("Test All Led of Selected LED-Wiz");
    ButtonTestSelected->setToolTip("Test settings (by sending value to the LED-Wiz) for the selected LED-Wiz (the one "
                                   "referenced by the LED-Wiz number field)");
    ButtonStopTest = new QPushButton("Stop");
    ButtonStopTest->setEnabled(false);
    btSaveHDW = new QPushButton("Save settings for selected LED-Wiz");
    btSaveHDW->setToolTip("Save settings for the selected LED-Wiz only (the one referenced by the LED-Wiz number field)");
    ButtonLoadSetting = new QPushButton("Load settings for selected LED-Wiz");
    ButtonLoadSetting->setToolTip("Load settings for the selected LED-Wiz (the one referenced by the LED-Wiz number field)");
    CheckBoxRealTime = new QCheckBox("Real time view on ledwizard.");
    CheckBoxRealTime->setToolTip("If checked, when you change instensity for a led you will see the result in real time "
                                 "on the hardware");
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonTestSelected, ButtonStopTest, btSaveHDW, ButtonLoadSetting,
                                                      CheckBoxRealTime})
        buttons->addWidget(w);
    layout->addLayout(buttons);

    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->addWidget(new QLabel("Mapped Control "), 0, 1);
    grid->addWidget(new QLabel("PBA (Intensity)"), 0, 2);
    const auto& names = hw::CabinetControlNames();
    for (int k = 0; k < hw::kOutputsPerBoard; ++k) {
        char label[32];
        // Labels count from 1 while k counts from 0: k = 0 gives "#01 Led is wired to :".
        std::snprintf(label, sizeof label, "#%02d Led is wired to :", k + 1);
        grid->addWidget(new QLabel(label), k + 1, 0);
        auto* combo = new QComboBox;
        for (std::size_t i = 0; i < names.size(); ++i) {
            combo->addItem(QString::fromStdString(names[i]));
            // The colour is set per item, so each name in the open list shows which player it
            // belongs to; names without a player from 1 to 4 are black.
            combo->setItemData(static_cast<int>(i), PlayerColour(names[i]), Qt::ForegroundRole);
        }
        combo->setToolTip("Cabinet Control where the ledwiz output is wired to. One output can be wired to more than "
                          "one control (usefull to drive RGB Led)");
        auto* spin = new QSpinBox;
        // 0 to 48 are plain intensities and 49 to 52 select the effects listed under the rows, so
        // both kinds share one field.
        spin->setRange(0, 52);
        spin->setValue(hw::kDefaultLevel);
        spin->setToolTip("Set the Led Intensity (or Profile) , values superior to 48 are for special effects");
        grid->addWidget(combo, k + 1, 1);
        grid->addWidget(spin, k + 1, 2);
        PortCombos[static_cast<std::size_t>(k)] = combo;
        PortLevels[static_cast<std::size_t>(k)] = spin;
        // Connected only after the list and the level are filled. Adding the first item to an
        // empty combo box already changes its index, which would otherwise mark the map as edited
        // during building.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, k] { ComboBoxChange(k); });
        connect(spin, &QSpinBox::valueChanged, this, [this, k] { SpinEditChange(k); });
    }
    // Row 0 holds the headings and rows 1 to kOutputsPerBoard the outputs, so the two notes start
    // at the next row and span all three columns.
    grid->addWidget(new QLabel("PBA special value :   49= Ramp Up / Ramp down (129)     50=On / Off (130)   51=On / "
                               "Ramp down (131)    52=Ramp Up / On (132)"),
                    hw::kOutputsPerBoard + 1, 0, 1, 3);
    grid->addWidget(new QLabel("For  RGB led support , wire 3 (or more) leds port to a same  control and modify the PBA "
                               "value (0 to 48) to set the color."),
                    hw::kOutputsPerBoard + 2, 0, 1, 3);
    auto* scroll = new QScrollArea;
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);

    // Connected last, when the rows exist: ComboBoxLedwizChange reads and resets them.
    connect(ComboBoxLedwiz, &QComboBox::currentIndexChanged, this, [this] { ComboBoxLedwizChange(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
    connect(btSaveHDW, &QPushButton::clicked, this, [this] { btSaveHDWClick(); });
    connect(ButtonLoadSetting, &QPushButton::clicked, this, [this] { ButtonLoadSettingClick(); });
    connect(CheckBoxRealTime, &QCheckBox::clicked, this, [this] { CheckBoxRealTimeClick(); });
    connect(ButtonTestSelected, &QPushButton::clicked, this, [this] { ButtonTestSelectedClick(); });
    connect(ButtonStopTest, &QPushButton::clicked, this, [this] { ButtonStopTestClick(); });
    return page;
}

std::uint8_t TLedWizDlg::ChosenDeviceId() const { return hw::DeviceIdOfBoard(ComboBoxLedwiz->currentIndex() + 1); }

// Sets the buttons by whether the folder exists now, then shows the chosen board's file. The test
// button also needs the worker to be idle, so coming back to the page during a test does not
// enable it.
void TLedWizDlg::TabSheet1Show() {
    const bool folder = !LedWizFolder.empty() && nivora::files::FolderExists(LedWizFolder);
    if (!folder)
        prompts_.Message("Ledwiz folder is not specified or does not exist, Setting function are disabled.");
    ButtonLoadSetting->setEnabled(folder);
    btSaveHDW->setEnabled(folder);
    ButtonTestSelected->setEnabled(folder && !WorkerRunning());
    if (folder) LoadPortMap(hw::PortMapPath(LedWizFolder, ComboBoxLedwiz->currentIndex() + 1));
}

// Builds a map from the widgets without changing them. Used for saving and as the starting point
// of a load.
hw::PortMap TLedWizDlg::ShownPortMap() const {
    hw::PortMap map;
    map.pulse = TrackBar1->value();
    const auto& names = hw::CabinetControlNames();
    for (std::size_t k = 0; k < map.rows.size(); ++k) {
        const int index = PortCombos[k]->currentIndex();
        // An index of -1 means the file named a control that is not in the list. The remembered
        // name is returned instead, so saving an untouched row does not lose it.
        map.rows[k].control = index >= 0 ? names[static_cast<std::size_t>(index)] : unknown_controls_[k];
        map.rows[k].level = PortLevels[k]->value();
    }
    return map;
}

// Fills the page from a file. A file that cannot be read leaves the page as it is, without a
// message, while single unreadable lines are skipped and reported together at the end.
void TLedWizDlg::LoadPortMap(const std::string& file_name) {
    const auto lines = nivora::files::ReadLines(file_name);
    if (!lines) return;
    // Starts from the values on the page, not from an empty map; the file's lines are applied on
    // top.
    hw::PortMap map = ShownPortMap();
    std::vector<int> bad;
    hw::ApplyPortMapLines(*lines, map, &bad);
    // Showing a map is no change: nothing is sent and nothing is marked.
    loading_ = true;
    TrackBar1->setValue(map.pulse);
    for (std::size_t k = 0; k < map.rows.size(); ++k) {
        const int index = hw::FindControlIndex(map.rows[k].control);
        // An index of -1 leaves the box with no selection. The name is then kept in the next step,
        // and a known name empties that slot so that no old one remains.
        PortCombos[k]->setCurrentIndex(index);
        unknown_controls_[k] = index < 0 ? map.rows[k].control : std::string();
        PortLevels[k]->setValue(map.rows[k].level);
    }
    loading_ = false;
    if (!bad.empty()) {
        std::string numbers;
        for (int n : bad) numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
        prompts_.Message("Lines " + numbers + " of \"" + file_name + "\" could not be read and were skipped.");
    }
}

// Puts each row on the first control and forgets the remembered names; levels and pulse are not
// touched. loading_ keeps ComboBoxChange from taking this for an edit.
void TLedWizDlg::ClearPortRows() {
    loading_ = true;
    for (std::size_t k = 0; k < PortCombos.size(); ++k) {
        PortCombos[k]->setCurrentIndex(0);
        unknown_controls_[k].clear();
    }
    loading_ = false;
}

// Writes the map on the page to the file of the given board and returns true only when it was
// written. device_index counts from 0, so 0 goes to board 1. It chooses only the file and the
// board number: the content is whatever the widgets show, so a caller that switches boards must
// save before it refills the rows.
bool TLedWizDlg::SavePortMap(int device_index, bool confirm) {
    if (LedWizFolder.empty() || !nivora::files::FolderExists(LedWizFolder)) {
        prompts_.Message("The port map is not saved: no LED-Wiz folder is set (or it does not exist). Choose one on "
                         "the \"Folder Settings\" page.");
        return false;
    }
    const std::string path = hw::PortMapPath(LedWizFolder, device_index + 1);
    if (confirm) {
        if (!prompts_.Confirm("Confirm Save of :" + path + " ?")) return false;
        // A second question, asked only when a file would be replaced. Saving with confirm false
        // skips both questions.
        if (nivora::files::FileExists(path) && !prompts_.Confirm("File :" + path + " already exists. Confirm overwrite ?"))
            return false;
    }
    try {
        nivora::studio::ConfigFile(hw::FormatPortMap(device_index + 1, ShownPortMap())).Save(path);
    } catch (const nivora::studio::StudioError& error) {
        prompts_.Message(error.what());
        return false;
    }
    return true;
}

// Switches the page to another board. The order matters: ChangedMapSave must run while the rows
// still show the former board and CurrentDevice still holds its index; only then are the rows
// cleared and filled.
void TLedWizDlg::ComboBoxLedwizChange() {
    const int chosen = ComboBoxLedwiz->currentIndex();
    if (chosen == CurrentDevice) return;
    ChangedMapSave();
    ClearPortRows();
    if (!LedWizFolder.empty()) LoadPortMap(hw::PortMapPath(LedWizFolder, chosen + 1));
    if (CheckBoxRealTime->isChecked()) {
        // setChecked does not fire clicked, the signal this box is connected to, so the handler is
        // called by hand to end the live view.
        CheckBoxRealTime->setChecked(false);
        CheckBoxRealTimeClick();
    }
    CurrentDevice = chosen;
}

void TLedWizDlg::btSaveHDWClick() {
    SavePortMap(ComboBoxLedwiz->currentIndex(), true);
    PortMapDirty = false;
}

void TLedWizDlg::ButtonLoadSettingClick() {
    const std::string path = hw::PortMapPath(LedWizFolder, ComboBoxLedwiz->currentIndex() + 1);
    if (!prompts_.Confirm("Confirm Load of :" + path + " ?")) return;
    LoadPortMap(path);
    PortMapDirty = false;
}

// Runs for a user's choice only. The remembered name is dropped because the choice replaces it.
void TLedWizDlg::ComboBoxChange(int row) {
    if (loading_) return;
    unknown_controls_[static_cast<std::size_t>(row)].clear();
    PortMapDirty = true;
}

void TLedWizDlg::TrackBar1Change() {
    if (loading_) return;
    PortMapDirty = true;
}

// Sends the changed level to the device at once. Rows count from 0 and outputs from 1, so row 0
// addresses output 1. Apply follows the two calls for the output. While a file is being loaded
// nothing is sent.
void TLedWizDlg::SpinEditChange(int row) {
    if (loading_) return;
    auto& calls = Calls();
    const std::uint8_t id = ChosenDeviceId();
    calls.PB(id, row + 1, PortLevels[static_cast<std::size_t>(row)]->value());
    calls.SB(id, row + 1);
    calls.Apply();
    PortMapDirty = true;
}

void TLedWizDlg::CheckBoxRealTimeClick() {
    auto& calls = Calls();
    const std::uint8_t id = ChosenDeviceId();
    // Switching on starts with Init, then goes through all outputs and calls Apply once at the
    // end, not once per output. Switching off clears first, applies that, and calls FreeAll last,
    // since the device is still needed for the calls before it.
    if (CheckBoxRealTime->isChecked()) {
        calls.Init(id);
        for (int k = 1; k <= hw::kOutputsPerBoard; ++k) {
            calls.PB(id, k, PortLevels[static_cast<std::size_t>(k - 1)]->value());
            calls.SB(id, k);
        }
        calls.Apply();
    } else {
        calls.PBClear();
        calls.SBClear();
        calls.Apply();
        calls.FreeAll();
    }
}

void TLedWizDlg::ButtonTestSelectedClick() {
    const int board = ComboBoxLedwiz->currentIndex() + 1;
    // The levels are copied here because widgets may be used only on the GUI thread. The worker
    // gets its own array, and later edits do not reach a running test.
    std::array<int, 32> levels{};
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k] = PortLevels[k]->value();
    // Shared by both lambdas: the first stores whether TestBoard failed, the second reads it to
    // show the message. A plain local would be gone once this method returns.
    auto failed = std::make_shared<bool>(false);
    auto& calls = Calls();
    RunOnWorker([&calls, board, levels, failed](hw::Pause& pause) { *failed = !hw::TestBoard(board, levels, calls, pause); },
                [this, board, failed] {
                    if (*failed) prompts_.Message("LedWizard #" + std::to_string(board) + " can not be initialised!");
                });
}

void TLedWizDlg::ButtonStopTestClick() { pause_.Stop(); }
