/*
 * Edits the LED-Wiz options of one screen in a frame of tabs, hosted by a dialog with Ok and
 * Cancel. Setup must come first, as it sets the path of the config file; LoadOptions then fills
 * the widgets from it, and SaveOptions writes them back when Ok is clicked. Radio choices are
 * stored as numbers counted from 1, with ChosenNumber and CheckByNumber turning buttons into
 * numbers and back. Script and folder fields are read-only and get their text from the pickers or
 * the config.
 */
#include "studio/hardware/ui/led_wiz_options_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <charconv>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace studio = nivora::studio;

namespace {

// In milliseconds. Used for a new frame and again by LoadOptions when the stored value is missing
// or not usable.
constexpr int kDefaultDelayLow = 100;
constexpr int kDefaultDelayHigh = 1000;

// The position is the stored number: entry 0 is saved as 1 and the script entry as 9, which
// SaveOptions tests for. Changing the order would change the meaning of saved configs. A page with
// fewer buttons takes the first N captions, so N must not exceed 9.
const char* const kModeCaptions[9] = {
    "All leds are on",       "All leds are off",      "All leds blink mode 1", "All leds blink mode 2",
    "All leds blink mode 3", "All leds blink mode 4",
    "Leds for active game control are on. (It requires you used Lumatrek to configure)",
    "Leds blink randomly",   "Leds loop on predifined script :"};
// The position gives the config key, counted from 1: "Game Loading" belongs to LEDWIZEVENT2.
const char* const kEventCaptions[5] = {"Insert Credit (in game)", "Game Loading", "Back to Nivora", "Nivora Exit",
                                       "Nivora Start"};

// Creates one button per array slot and stores the pointers for later use; the page owns the
// widgets. Each page gets its own group, so a choice on one tab does not affect another.
template <std::size_t N>
QWidget* ModePage(std::array<QRadioButton*, N>& buttons) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = new QButtonGroup(page);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(kModeCaptions[i]);
        group->addButton(buttons[i]);
        layout->addWidget(buttons[i]);
    }
    return page;
}

// Checks the button whose number matches the text exactly: "3" checks the third. An empty text,
// "03" or a number above N matches nothing and leaves the buttons as they were, which is why
// LoadOptions calls ClearChoices first.
template <std::size_t N>
void CheckByNumber(std::array<QRadioButton*, N>& buttons, const std::string& value) {
    for (std::size_t i = 0; i < N; ++i)
        if (value == std::to_string(i + 1)) buttons[i]->setChecked(true);
}

// The inverse of CheckByNumber. 0 means nothing is checked, and SaveOptions uses it as "leave the
// key alone".
template <std::size_t N>
int ChosenNumber(const std::array<QRadioButton*, N>& buttons) {
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->isChecked()) return static_cast<int>(i + 1);
    return 0;
}

// A whole number of milliseconds, or nothing.
std::optional<int> Milliseconds(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "250" gives 250, while "250ms", "-5", an empty text and a
    // value too large for int give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

} // namespace

TLedWizConfFrame::TLedWizConfFrame(studio::Pickers& pickers, QWidget* parent) : QWidget(parent), pickers_(pickers) {
    auto* layout = new QVBoxLayout(this);
    auto* folder = new QHBoxLayout;
    folder->addWidget(new QLabel("LED-Wiz  Folder :"));
    EditLedWizDir = new QLineEdit;
    EditLedWizDir->setReadOnly(true);
    folder->addWidget(EditLedWizDir);
    auto* browse = new QPushButton("...");
    folder->addWidget(browse);
    layout->addLayout(folder);
    CheckBoxEnabled = new QCheckBox("Enable LEDWizards");
    layout->addWidget(CheckBoxEnabled);

    Pages = new QTabWidget;
    Pages->addTab(ModePage(RadioModeSelection), "Select Game Mode");
    auto* saver = ModePage(RadioModeScreenSaver);
    auto* saver_form = new QFormLayout;
    auto* script_row = new QHBoxLayout;
    EditModeScreenSaver = new QLineEdit;
    EditModeScreenSaver->setReadOnly(true);
    auto* script_browse = new QPushButton("...");
    script_row->addWidget(EditModeScreenSaver);
    script_row->addWidget(script_browse);
    saver_form->addRow("Script :", script_row);
    EditDelayLow = new QSpinBox;
    // The spin box clamps what it is given, so a larger number in the config is shown, and later
    // saved, as 99999999.
    EditDelayLow->setRange(0, 99999999);
    EditDelayLow->setValue(kDefaultDelayLow);
    EditDelayLow->setSuffix(" ms");
    EditDelayHigh = new QSpinBox;
    EditDelayHigh->setRange(0, 99999999);
    EditDelayHigh->setValue(kDefaultDelayHigh);
    EditDelayHigh->setSuffix(" ms");
    saver_form->addRow("Timing Min:", EditDelayLow);
    saver_form->addRow("Timing Max:", EditDelayHigh);
    // ModePage gives its page a QVBoxLayout, which makes this cast valid; it must change if
    // ModePage takes another kind of layout. The form lands under the radio buttons.
    static_cast<QVBoxLayout*>(saver->layout())->addLayout(saver_form);
    Pages->addTab(saver, "Screen Saver Mode");
    Pages->addTab(ModePage(RadioModeJeu), "Game Mode");
    auto* events = new QWidget;
    auto* events_layout = new QGridLayout(events);
    for (int n = 0; n < 5; ++n) {
        CheckBoxEvent[static_cast<std::size_t>(n)] = new QCheckBox(kEventCaptions[n]);
        EditEvent[static_cast<std::size_t>(n)] = new QLineEdit;
        EditEvent[static_cast<std::size_t>(n)]->setReadOnly(true);
        auto* pick = new QPushButton("...");
        events_layout->addWidget(CheckBoxEvent[static_cast<std::size_t>(n)], n, 0);
        events_layout->addWidget(EditEvent[static_cast<std::size_t>(n)], n, 1);
        events_layout->addWidget(pick, n, 2);
        // n is captured by value, so each button keeps the number of its own row.
        connect(pick, &QPushButton::clicked, this, [this, n] { BtEventClick(n); });
    }
    Pages->addTab(events, "Event Mode");
    layout->addWidget(Pages);
    auto* buttons = new QHBoxLayout;
    // The frame only creates these two buttons. The dialog that hosts it connects them, as saving
    // and closing are its business.
    btOk = new QPushButton("Ok");
    btCancel = new QPushButton("Cancel");
    buttons->addStretch();
    buttons->addWidget(btOk);
    buttons->addWidget(btCancel);
    layout->addLayout(buttons);
    connect(browse, &QPushButton::clicked, this, [this] { btLedWizFolderClick(); });
    connect(script_browse, &QPushButton::clicked, this, [this] { btModeScreenSaverClick(); });
}

// Only stores the names; nothing is read until LoadOptions. The member ConfigFile is a path and
// hides the class of that name, so the methods write studio::ConfigFile for the class.
void TLedWizConfFrame::Setup(const std::string& config_file, const std::string& screen_name,
                             const std::string& project_dir, const std::string& app_dir) {
    ConfigFile = project_dir + "\\" + config_file;
    ScreenName = screen_name;
    ProjectDir = project_dir;
    AppDir = app_dir;
}

// Unchecks all buttons and boxes so that nothing of a screen shown earlier remains. The text
// fields and timings are not reset here, because LoadOptions sets them in every case.
void TLedWizConfFrame::ClearChoices() {
    auto clear = [](auto& buttons) {
        for (QRadioButton* b : buttons) {
            // A radio button of an exclusive group cannot be unchecked on its own.
            b->group()->setExclusive(false);
            b->setChecked(false);
            // Made exclusive again at once, so the group is back to one choice at a time when the
            // user clicks.
            b->group()->setExclusive(true);
        }
    };
    clear(RadioModeSelection);
    clear(RadioModeScreenSaver);
    clear(RadioModeJeu);
    for (QCheckBox* box : CheckBoxEvent) box->setChecked(false);
    CheckBoxEnabled->setChecked(false);
}

void TLedWizConfFrame::LoadOptions() {
    const studio::ConfigFile config = studio::ConfigFile::Load(ConfigFile);
    auto text = [](const std::string& value) { return QString::fromStdString(value); };
    ClearChoices();
    EditLedWizDir->setText(text(config.Get("LEDWIZDIR")));
    CheckByNumber(RadioModeSelection, config.Get("LEDWIZMODESELECT"));
    CheckByNumber(RadioModeScreenSaver, config.Get("LEDWIZMODESCREENSAVER"));
    EditModeScreenSaver->setText(text(config.Get("LEDWIZMODESCREENSAVERSCRIPT")));
    CheckByNumber(RadioModeJeu, config.Get("LEDWIZMODEJEU"));
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "LEDWIZEVENT" + std::to_string(n);
        // Only the exact text "YES" checks the box. The script is shown even for an unchecked
        // event.
        CheckBoxEvent[static_cast<std::size_t>(n - 1)]->setChecked(config.Get(key) == "YES");
        EditEvent[static_cast<std::size_t>(n - 1)]->setText(text(config.Get(key + "SCRIPT")));
    }
    CheckBoxEnabled->setChecked(config.Get("LEDWIZENABLED") == "YES");
    // The timings of this screen, or the defaults: never the previous screen's.
    EditDelayLow->setValue(Milliseconds(config.Get("LEDWIZSCREENSAVERDELAYLOW")).value_or(kDefaultDelayLow));
    EditDelayHigh->setValue(Milliseconds(config.Get("LEDWIZSCREENSAVERDELAYHIGH")).value_or(kDefaultDelayHigh));
}

// Loads the file again and changes only the keys below, so the other settings in it are carried
// over. Errors are not caught here; btOkClick handles a StudioError.
void TLedWizConfFrame::SaveOptions() {
    studio::ConfigFile config = studio::ConfigFile::Load(ConfigFile);
    config.Set("LEDWIZDIR", EditLedWizDir->text().toStdString());
    // With no button checked the number is 0 and the stored key keeps its value.
    if (int n = ChosenNumber(RadioModeSelection)) config.Set("LEDWIZMODESELECT", std::to_string(n));
    if (int n = ChosenNumber(RadioModeScreenSaver)) {
        config.Set("LEDWIZMODESCREENSAVER", std::to_string(n));
        // The script belongs to choice 9 alone. With another choice the stored path stays as it
        // was, even if the field shows a new one.
        if (n == 9) config.Set("LEDWIZMODESCREENSAVERSCRIPT", EditModeScreenSaver->text().toStdString());
    }
    if (int n = ChosenNumber(RadioModeJeu)) config.Set("LEDWIZMODEJEU", std::to_string(n));
    for (int n = 1; n <= 5; ++n) {
        const std::string key = "LEDWIZEVENT" + std::to_string(n);
        const bool checked = CheckBoxEvent[static_cast<std::size_t>(n - 1)]->isChecked();
        config.Set(key, checked ? "YES" : "NO");
        // An unchecked event is stored as "NO" but its script key is left alone, so the earlier
        // path appears again at the next load.
        if (checked) config.Set(key + "SCRIPT", EditEvent[static_cast<std::size_t>(n - 1)]->text().toStdString());
    }
    config.Set("LEDWIZENABLED", CheckBoxEnabled->isChecked() ? "YES" : "NO");
    config.Set("LEDWIZSCREENSAVERDELAYLOW", std::to_string(EditDelayLow->value()));
    config.Set("LEDWIZSCREENSAVERDELAYHIGH", std::to_string(EditDelayHigh->value()));
    config.Save(ConfigFile);
}

void TLedWizConfFrame::btLedWizFolderClick() {
    // When the picker returns nothing, the field keeps its text.
    if (const auto folder = pickers_.SelectFolder("Select a folder:")) EditLedWizDir->setText(QString::fromStdString(*folder));
}

// event counts from 0, as in the arrays: 0 fills the field that is saved as LEDWIZEVENT1SCRIPT.
void TLedWizConfFrame::BtEventClick(int event) {
    if (const auto file = pickers_.OpenFile("Animated Sequence", "Animated Sequence|*.seq"))
        EditEvent[static_cast<std::size_t>(event)]->setText(QString::fromStdString(*file));
}

void TLedWizConfFrame::btModeScreenSaverClick() {
    if (const auto file = pickers_.OpenFile("Animated Sequence", "Animated Sequence|*.seq"))
        EditModeScreenSaver->setText(QString::fromStdString(*file));
}

TLedWizOptionsDlg::TLedWizOptionsDlg(studio::Prompts& prompts, studio::Pickers& pickers, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    setObjectName("LedWizOptionsDlg");
    setWindowTitle("LEDWIZ Options");
    auto* layout = new QVBoxLayout(this);
    Frame = new TLedWizConfFrame(pickers, this);
    layout->addWidget(Frame);
    connect(Frame->btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    // Cancel closes without saving. The widgets keep their edits until LoadOptions fills them
    // again.
    connect(Frame->btCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TLedWizOptionsDlg::Setup(const std::string& config_file, const std::string& screen_name,
                              const std::string& project_dir, const std::string& app_dir) {
    Frame->Setup(config_file, screen_name, project_dir, app_dir);
}

void TLedWizOptionsDlg::LoadOptions() { Frame->LoadOptions(); }

// Closes the dialog only after a successful save. On an error the message is shown and the dialog
// stays open with the user's entries.
void TLedWizOptionsDlg::btOkClick() {
    try {
        Frame->SaveOptions();
    } catch (const studio::StudioError& error) {
        prompts_.Message(error.what());
        return;
    }
    accept();
}
