// The "LED-Wiz Animation Script Editor" page: building, editing, loading and saving light scripts,
// and playing them on the boards (on the worker, with "Stop").
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/hardware/rules/light_script.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace hw = nivora::studio::hardware;

// Creates the page from top to bottom: board choice, three command tabs, then the script list and
// editor with their buttons. Widgets that the handlers need later are stored in members, and the
// page is returned without a parent, so the caller has to place it in a layout or tab that takes
// ownership.
QWidget* TLedWizDlg::BuildScriptPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("LED-Wiz Number :  "));
    ComboBoxDeviceNumber = new QComboBox;
    // The item text is the board number itself, because BuildPbaLine and BuildSbaLine put
    // currentText straight into the script line.
    for (int n = 1; n <= hw::kBoards; ++n) ComboBoxDeviceNumber->addItem(QString::number(n));
    ComboBoxDeviceNumber->setToolTip("LED-Wiz device number where the command will be send.");
    top->addWidget(ComboBoxDeviceNumber);
    ButtonSimpleTest = new QPushButton("Simple Test");
    ButtonSimpleTest->setToolTip("Test the current settings on the LEDWIZ");
    CheckBoxTestRealTimePreview = new QCheckBox("Real Time Preview");
    CheckBoxTestRealTimePreview->setToolTip("Real Time preview of current settings on the LEDWIZ");
    top->addWidget(ButtonSimpleTest);
    top->addWidget(CheckBoxTestRealTimePreview);
    layout->addLayout(top);

    auto* commands = new QTabWidget;
    // Change State Command.
    auto* states = new QWidget;
    auto* states_layout = new QGridLayout(states);
    states_layout->addWidget(new QLabel("Change States command (used to on/off leds) :"), 0, 0, 1, 8);
    for (int k = 0; k < 32; ++k) {
        // Four bytes are enough: k + 1 runs from 1 to 32, so the caption is two digits and the
        // terminating zero, "01" to "32".
        char caption[4];
        std::snprintf(caption, sizeof caption, "%02d", k + 1);
        auto* box = new QCheckBox(caption);
        box->setToolTip("LED-Wiz output port state (on or off)  (Checked the led wired on this port will be \"on\")");
        // Eight boxes per row below the label in row 0: k = 10 gives row 1 + 1 = 2 and column 2,
        // and k = 31 ends in row 4, which leaves row 5 for the buttons.
        states_layout->addWidget(box, 1 + k / 8, k % 8);
        StateBoxes[static_cast<std::size_t>(k)] = box;
        // Connected to toggled rather than clicked, so that changes made by code, as in
        // BtAllOnOffClick and BtInvertClick, reach the live preview too.
        connect(box, &QCheckBox::toggled, this, [this] { StateOrProfileChange(); });
    }
    BtAllOnOff = new QPushButton("All off");
    BtAllOnOff->setToolTip("Set all to OFF.");
    BtInvert = new QPushButton("Invert");
    BtInvert->setToolTip("Invert current State");
    TrackBar33 = new QSlider(Qt::Horizontal);
    TrackBar33->setRange(1, 7);
    TrackBar33->setValue(2);
    TrackBar33->setToolTip("Global Pulse (kind of global intensity) , this value is set with the SBA command.");
    btAddSBA = new QPushButton("Add SB Command");
    btAddSBA->setToolTip("Add a SBA command to the script (Used to change state of Leds , to use to on or off a led)");
    states_layout->addWidget(BtAllOnOff, 5, 0, 1, 2);
    states_layout->addWidget(BtInvert, 5, 2, 1, 2);
    states_layout->addWidget(new QLabel("Global Pulse : "), 6, 0, 1, 2);
    states_layout->addWidget(TrackBar33, 6, 2, 1, 4);
    states_layout->addWidget(btAddSBA, 6, 6, 1, 2);
    commands->addTab(states, "Change State Command");
    // Change ProfileCommand.
    auto* profiles = new QWidget;
    auto* profiles_layout = new QGridLayout(profiles);
    profiles_layout->addWidget(new QLabel("Change Profile command (used to change led intensity)  :"), 0, 0, 1, 8);
    auto* legend = new QLabel("49=Ramp Up/Ramp down 50=On/Off 51=On/Ramp down 52=Ramp Up/On");
    legend->setStyleSheet("color: red");
    profiles_layout->addWidget(legend, 1, 0, 1, 8);
    for (int k = 0; k < 32; ++k) {
        auto* spin = new QSpinBox;
        spin->setRange(1, 52);
        // Set before the signal is connected below, so that filling in the starting level does not
        // trigger StateOrProfileChange while the page is half built.
        spin->setValue(48);
        spin->setPrefix(QString("%1: ").arg(k + 1, 2, 10, QChar('0')));
        spin->setToolTip("LED-Wiz output port Profile (Led intensity) , Values superior to 48 are for special effects.");
        // The label and the legend take rows 0 and 1, so the levels fill rows 2 to 5: k = 31 lands
        // in row 2 + 3 = 5, column 7. The buttons follow in row 6.
        profiles_layout->addWidget(spin, 2 + k / 8, k % 8);
        ProfileEdits[static_cast<std::size_t>(k)] = spin;
        connect(spin, &QSpinBox::valueChanged, this, [this] { StateOrProfileChange(); });
    }
    Button1 = new QPushButton("All as 01");
    Button1->setToolTip("Set All intensity fields to the same value than Field 01");
    btAddPBA = new QPushButton("Add PB");
    btAddPBA->setToolTip("Add a PBA command to the script (Used to change Intensity of a led (Profile) of Leds ");
    ButtonFADE = new QPushButton("Add FADE");
    ButtonFADE->setToolTip("Add a FAD command to the script (Intensity will fade from the current value to the new one)");
    profiles_layout->addWidget(Button1, 6, 0, 1, 2);
    profiles_layout->addWidget(btAddPBA, 6, 2, 1, 2);
    profiles_layout->addWidget(ButtonFADE, 6, 4, 1, 2);
    commands->addTab(profiles, "Change ProfileCommand");
    // Time Commands.
    auto* times = new QWidget;
    auto* times_layout = new QHBoxLayout(times);
    times_layout->addWidget(new QLabel("Wait / Fade command :"));
    SpinWait = new QSpinBox;
    // One field serves both time commands: btAddWaitClick and btFadeDelayClick each read it. Its
    // upper bound is the script rules' own limit, so the two share one constant.
    SpinWait->setRange(0, static_cast<int>(hw::kMaxScriptMilliseconds));
    SpinWait->setValue(1000);
    SpinWait->setToolTip("Time to wait before next command");
    times_layout->addWidget(SpinWait);
    times_layout->addWidget(new QLabel("ms"));
    btAddWait = new QPushButton("Add WAIT");
    btAddWait->setToolTip("Add a WAIT command to the script");
    btFadeDelay = new QPushButton("FADE Delay");
    btFadeDelay->setToolTip("Set the speed of FADE commands.");
    times_layout->addWidget(btAddWait);
    times_layout->addWidget(btFadeDelay);
    commands->addTab(times, "Time Commands");
    layout->addWidget(commands);

    auto* bottom = new QHBoxLayout;
    ScriptPages = new QTabWidget;
    ListBoxSequence = new QListWidget;
    ListBoxSequence->setToolTip("Script commands list");
    ScriptPages->addTab(ListBoxSequence, "Command List");
    MemoEditor = new QPlainTextEdit;
    // Without wrapping, one line on the screen is one command, which matters because BtChangeClick
    // splits the text at its line breaks.
    MemoEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoEditor->setToolTip("Script Editor. You can change the script manually here.");
    ScriptPages->addTab(MemoEditor, "Editor");
    bottom->addWidget(ScriptPages, 1);
    auto* side = new QVBoxLayout;
    BtRemove = new QPushButton("Remove");
    BtRemove->setToolTip("Remove a the selected line from the script");
    btSaveAnim = new QPushButton("Save");
    btSaveAnim->setToolTip("Save the script");
    BtTest = new QPushButton("Test Anim");
    BtTest->setToolTip("Test the script on the LED-Wiz (it must be connected to your PC)");
    BtStopAnim = new QPushButton("Stop");
    BtStopAnim->setEnabled(false);
    btLoadAnim = new QPushButton("Load");
    btLoadAnim->setToolTip("Load a script");
    BtChange = new QPushButton("Apply Editor Change");
    BtChange->setToolTip("Apply Editor change. (the Command List, will be update with your manual change)");
    BtChange->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BtRemove, btSaveAnim, BtTest, BtStopAnim, btLoadAnim, BtChange})
        side->addWidget(w);
    side->addStretch();
    bottom->addLayout(side);
    layout->addLayout(bottom, 1);

    connect(ButtonSimpleTest, &QPushButton::clicked, this, [this] { ButtonSimpleTestClick(); });
    connect(CheckBoxTestRealTimePreview, &QCheckBox::clicked, this, [this] { CheckBoxTestRealTimePreviewClick(); });
    connect(BtAllOnOff, &QPushButton::clicked, this, [this] { BtAllOnOffClick(); });
    connect(BtInvert, &QPushButton::clicked, this, [this] { BtInvertClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btAddSBA, &QPushButton::clicked, this, [this] { btAddSBAClick(); });
    connect(btAddPBA, &QPushButton::clicked, this, [this] { btAddPBAClick(); });
    connect(ButtonFADE, &QPushButton::clicked, this, [this] { ButtonFADEClick(); });
    connect(btAddWait, &QPushButton::clicked, this, [this] { btAddWaitClick(); });
    connect(btFadeDelay, &QPushButton::clicked, this, [this] { btFadeDelayClick(); });
    connect(BtRemove, &QPushButton::clicked, this, [this] { BtRemoveClick(); });
    connect(btSaveAnim, &QPushButton::clicked, this, [this] { btSaveAnimClick(); });
    connect(btLoadAnim, &QPushButton::clicked, this, [this] { btLoadAnimClick(); });
    connect(BtTest, &QPushButton::clicked, this, [this] { BtTestClick(); });
    connect(BtStopAnim, &QPushButton::clicked, this, [this] { BtStopAnimClick(); });
    connect(BtChange, &QPushButton::clicked, this, [this] { BtChangeClick(); });
    // textChanged also fires when code fills the editor, not just when the user types.
    // TabSheet6Show therefore has to disable the button after it has set the text.
    connect(MemoEditor, &QPlainTextEdit::textChanged, this, [this] { BtChange->setEnabled(true); });
    // Index 0 is the command list and index 1 the editor. This must be connected after the tabs
    // and buttons exist: adding the first tab to an empty QTabWidget already emits currentChanged,
    // and TabSheet5Show would then use button pointers that are not set yet.
    connect(ScriptPages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0) TabSheet5Show();
        else TabSheet6Show();
    });
    return page;
}

void TLedWizDlg::TabSheet4Show() { ChangedMapSave(); }

// The rows of the list widget are the script itself; no separate copy is kept here. Saving,
// testing and appending all read it through this method, so text typed in the editor does not
// count until BtChangeClick has applied it.
std::vector<std::string> TLedWizDlg::ScriptLines() const {
    std::vector<std::string> lines;
    for (int row = 0; row < ListBoxSequence->count(); ++row)
        lines.push_back(ListBoxSequence->item(row)->text().toStdString());
    return lines;
}

// Replaces the whole list, so the selection and current row are lost and a caller that wants a row
// selected must set it afterwards. Lines are taken as they are, without a syntax check.
void TLedWizDlg::SetScriptLines(const std::vector<std::string>& lines) {
    ListBoxSequence->clear();
    for (const auto& line : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line));
        // The rule returns a colour number, and the mapping to real colours is made here: 1 red, 2
        // green, 3 blue, 4 magenta. Other numbers keep the list's default text colour.
        switch (hw::ScriptLineColour(line)) {
            case 1: item->setForeground(QColor(255, 0, 0)); break;
            case 2: item->setForeground(QColor(58, 165, 5)); break;
            case 3: item->setForeground(QColor(0, 0, 255)); break;
            case 4: item->setForeground(QColor(255, 0, 255)); break;
            default: break;
        }
        ListBoxSequence->addItem(item);
    }
}

namespace {

// Adds the line at the end, whichever row is selected, and rebuilds the list through
// SetScriptLines so that the new line gets its colour. The last row then becomes current: with
// three commands before, the count is 4 and row 3 is selected.
void AppendLine(TLedWizDlg& dlg, const std::string& line) {
    auto lines = dlg.ScriptLines();
    lines.push_back(line);
    dlg.SetScriptLines(lines);
    dlg.ListBoxSequence->setCurrentRow(dlg.ListBoxSequence->count() - 1);
}

} // namespace

// The PBA and FAD commands carry the same 32 levels and differ in the command word, so both
// buttons and the simple test share this builder.
std::string TLedWizDlg::BuildPbaLine(const char* command) const {
    std::array<std::string, 32> levels;
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k] = std::to_string(ProfileEdits[k]->value());
    return hw::LevelsLine(command, ComboBoxDeviceNumber->currentText().toStdString(), levels);
}

// Collects the 32 boxes in port order, index 0 being the box captioned 01, and adds the global
// pulse from the slider at the moment of the call.
std::string TLedWizDlg::BuildSbaLine() const {
    std::array<bool, 32> on{};
    for (std::size_t k = 0; k < on.size(); ++k) on[k] = StateBoxes[k]->isChecked();
    return hw::SbaLine(ComboBoxDeviceNumber->currentText().toStdString(), on, TrackBar33->value());
}

void TLedWizDlg::btAddWaitClick() { AppendLine(*this, hw::WaitLine(std::to_string(SpinWait->value()))); }
void TLedWizDlg::btFadeDelayClick() { AppendLine(*this, hw::FadeDelayLine(std::to_string(SpinWait->value()))); }
void TLedWizDlg::btAddSBAClick() { AppendLine(*this, BuildSbaLine()); }
void TLedWizDlg::btAddPBAClick() { AppendLine(*this, BuildPbaLine("PBA")); }
void TLedWizDlg::ButtonFADEClick() { AppendLine(*this, BuildPbaLine("FAD")); }

void TLedWizDlg::BtRemoveClick() {
    const int row = ListBoxSequence->currentRow();
    // currentRow is -1 when there is no current row, and item(-1) would be null, so the range test
    // must come first. A row can also be current without being selected; it is then left alone.
    if (row < 0 || !ListBoxSequence->item(row)->isSelected()) return;
    // takeItem detaches the item and passes ownership to the caller, so it has to be deleted here.
    delete ListBoxSequence->takeItem(row);
    // Qt moves the current row to a neighbour after a removal. Clearing it makes a second click on
    // Remove do nothing until the user picks a row again.
    ListBoxSequence->clearSelection();
    ListBoxSequence->setCurrentRow(-1);
}

void TLedWizDlg::btLoadAnimClick() {
    const auto file = pickers_.OpenFile("Load a script", "Animated Sequence|*.Seq");
    if (!file) return;
    const auto lines = nivora::files::ReadLines(*file);
    if (!lines) {
        prompts_.Message("Cannot open file \"" + *file + "\".");
        return;
    }
    // Both views are filled from the same lines, so the loaded script shows whichever tab is open.
    SetScriptLines(*lines);
    std::string text;
    // The break goes before each line except the first: "A" and "B" become "A\nB", with no empty
    // line at the end.
    for (std::size_t i = 0; i < lines->size(); ++i) text += (i ? "\n" : "") + (*lines)[i];
    MemoEditor->setPlainText(QString::fromStdString(text));
}

void TLedWizDlg::btSaveAnimClick() {
    const auto file = save_file("Save the script", "Animated Sequence|*.Seq");
    if (!file) return;
    try {
        // Saves the rows of the command list, not the editor's text. A failure is caught here and
        // shown, since an exception must not leave a Qt slot.
        nivora::studio::ConfigFile(ScriptLines()).Save(hw::ScriptSaveName(*file));
    } catch (const nivora::studio::StudioError& error) {
        prompts_.Message(error.what());
    }
}

// Runs when the command list comes to the front. Editor changes that were not applied stay out of
// the script, and TabSheet6Show overwrites them on the next visit to the editor.
void TLedWizDlg::TabSheet5Show() {
    for (QPushButton* b : {BtRemove, btAddWait, btAddSBA, btAddPBA}) b->setEnabled(true);
    BtChange->setEnabled(false);
}

void TLedWizDlg::TabSheet6Show() {
    std::string text;
    const auto lines = ScriptLines();
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    // Filling the editor emits textChanged, which enables BtChange, so the loop that disables the
    // buttons has to come after this line.
    MemoEditor->setPlainText(QString::fromStdString(text));
    for (QPushButton* b : {BtRemove, btAddWait, btAddSBA, btAddPBA, BtChange}) b->setEnabled(false);
}

// The lines are not parsed here, so a mistyped command is accepted into the list and is reported
// by BtTestClick.
void TLedWizDlg::BtChangeClick() {
    SetScriptLines(nivora::files::SplitLines(MemoEditor->toPlainText().toStdString()));
    BtChange->setEnabled(false);
}

void TLedWizDlg::BtAllOnOffClick() {
    for (auto* box : StateBoxes) box->setChecked(false);
}

void TLedWizDlg::BtInvertClick() {
    // Each flip emits toggled, so with the preview on the boards are updated once per box, 32
    // times in all.
    for (auto* box : StateBoxes) box->setChecked(!box->isChecked());
}

void TLedWizDlg::Button1Click() {
    // Read once before the loop. The loop also sets field 01 to its own value, which emits no
    // signal.
    const int first = ProfileEdits[0]->value();
    for (auto* edit : ProfileEdits) edit->setValue(first);
}

void TLedWizDlg::StateOrProfileChange() {
    if (CheckBoxTestRealTimePreview->isChecked()) ButtonSimpleTestClick();
}

void TLedWizDlg::CheckBoxTestRealTimePreviewClick() {
    // With the preview on, each change already sends the settings, so the button is available only
    // when the preview is off and no worker is running.
    ButtonSimpleTest->setEnabled(!CheckBoxTestRealTimePreview->isChecked() && !WorkerRunning());
}

// Sends the current settings by building the same text lines a script would hold and parsing them,
// so test and script follow the same rules. It runs directly in the calling thread and gives way
// to a running worker, which may be using the boards.
void TLedWizDlg::ButtonSimpleTestClick() {
    if (WorkerRunning()) return;
    auto pba = hw::ParseScriptLine(BuildPbaLine("PBA"), 1);
    auto sba = hw::ParseScriptLine(BuildSbaLine(), 2);
    if (!std::holds_alternative<hw::ScriptCommand>(pba) || !std::holds_alternative<hw::ScriptCommand>(sba)) return;
    hw::RunTestLines(std::get<hw::LevelsCommand>(std::get<hw::ScriptCommand>(pba)),
                     std::get<hw::SbaCommand>(std::get<hw::ScriptCommand>(sba)), Calls());
}

void TLedWizDlg::BtTestClick() {
    if (WorkerRunning()) return;
    // The whole script is parsed before anything is sent, so an error in the last line also keeps
    // the first commands from reaching the boards.
    auto parsed = hw::ParseScript(ScriptLines());
    if (const auto* error = std::get_if<hw::ScriptLineError>(&parsed)) {
        prompts_.Message(error->text + " Nothing was sent.");
        ListBoxSequence->setCurrentRow(error->line - 1);
        return;
    }
    auto commands = std::get<std::vector<hw::ScriptCommand>>(std::move(parsed));
    // Override cursors are stacked, so this call needs exactly one restoreOverrideCursor, made by
    // the last callback given to RunOnWorker.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Fetched before the worker starts and captured by reference, so the object must stay alive
    // while the script plays. The commands are moved into the lambda instead, because the local
    // variable is gone once this method returns.
    auto& calls = Calls();
    RunOnWorker(
        [this, &calls, commands = std::move(commands)](hw::Pause& pause) {
            hw::PlayScript(commands, calls, pause, Player, [this](std::size_t row) {
                // Widgets may only be touched in the GUI thread, so the row change is queued to
                // it. The row is captured by value, and the worker goes on without waiting for the
                // list.
                QMetaObject::invokeMethod(
                    this, [this, row] { ListBoxSequence->setCurrentRow(static_cast<int>(row)); }, Qt::QueuedConnection);
            });
        },
        [] { QGuiApplication::restoreOverrideCursor(); });
}

void TLedWizDlg::BtStopAnimClick() { pause_.Stop(); }
