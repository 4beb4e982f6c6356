// The hardware manager window: construction, the shared fields, the "Folder Settings" page, the
// changed-map save, closing, and the worker that runs board tests and light scripts.
#include "studio/hardware/ui/led_wiz_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/files/files.h"
#include "studio/hardware/rules/board_library_calls.h"
#include "studio/hardware/rules/manager_settings.h"
#include "studio/main/rules/studio_error.h"
#include "studio/main/ui/qt_prompts.h"

namespace hw = nivora::studio::hardware;
using nivora::studio::FromQString;
using nivora::studio::ToQString;

namespace {

// Page indexes, in the order the tabs stand.
enum Page { kFolderPage = 0, kHardwarePage, kGamePage, kScriptPage, kGpWizPage };

} // namespace

TLedWizDlg::TLedWizDlg(nivora::studio::Prompts& prompts, nivora::studio::Pickers& pickers, std::string app_dir,
                       QWidget* parent, CallsFactory calls_factory)
    : QDialog(parent), AppDir(std::move(app_dir)), prompts_(prompts), pickers_(pickers),
      calls_factory_(std::move(calls_factory)) {
    setObjectName("LedWizDlg");
    setWindowTitle("NivoraFE Hardware Manager");
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    resize(900, 560);
    if (!calls_factory_) calls_factory_ = [] { return hw::BoardLibraryCalls::FromEnvironment(); };
    save_file = [this](const std::string& title, const std::string& filter) -> std::optional<std::string> {
        // Turns a "name|pattern" filter into Qt's form: "Game List|*.GAMELIST" becomes "Game List
        // (*.GAMELIST)". Without a bar no filter is passed on.
        const auto bar = filter.find('|');
        const QString qt_filter = bar == std::string::npos
                                      ? QString()
                                      : ToQString(filter.substr(0, bar)) + " (" + ToQString(filter.substr(bar + 1)) + ")";
        const QString file = QFileDialog::getSaveFileName(this, ToQString(title), QString(), qt_filter);
        if (file.isEmpty()) return std::nullopt;
        return file.toStdString();
    };

    auto* layout = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    PageControl = new QTabWidget;
    PageControl->addTab(BuildFolderPage(), "Folder Settings");
    PageControl->addTab(BuildHardwarePage(), "LED-Wiz Hardware Settings");
    PageControl->addTab(BuildGamePage(), "LED-Wiz Game Settings");
    PageControl->addTab(BuildScriptPage(), "LED-Wiz Animation Script Editor");
    PageControl->addTab(BuildGpWizPage(), "GP49-Wiz Game Settings");
    scroll->setWidget(PageControl);
    layout->addWidget(scroll);
    // Connected after the tabs are in: the first addTab already changes the current page, and
    // would run a show handler while the widgets of the later pages are still null.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });

    XmlTimer = new QTimer(this);
    XmlTimer->setInterval(250);
    connect(XmlTimer, &QTimer::timeout, this, [this] { XmlTimerTick(); });
    // Runs from RunOnWorker until PollWorker has joined the thread, so a completion follows the
    // end of its job by about 50 ms at most while the event loop is free.
    worker_timer_ = new QTimer(this);
    worker_timer_->setInterval(50);
    connect(worker_timer_, &QTimer::timeout, this, [this] { PollWorker(); });

    // Creation: the settings file of the program folder.
    const hw::ManagerSettings settings = hw::LoadManagerSettings(AppDir);
    LedWizFolder = settings.led_folder;
    MameExe = settings.mame_exe;
    // Set here and not left to EditMame's textChanged, which stays silent when MameExe is empty
    // because the field's text does not change.
    XmlFile = hw::XmlListPathFor(MameExe);
    TabSheet7Show();
}

// The thread must be stopped and joined before the members it uses go away; destroying a joinable
// std::thread ends the program. The join is made directly, not through WaitForWorker, so a pending
// completion does not run on a window being destroyed.
TLedWizDlg::~TLedWizDlg() {
    pause_.Stop();
    if (worker_.joinable()) worker_.join();
    XmlJob.Cancel();
}

// Makes the boards' object at the first call and keeps it for the life of the window. There is no
// lock around the creation, which is why RunOnWorker calls this before its thread starts.
hw::LedWizCalls& TLedWizDlg::Calls() {
    if (!calls_) calls_ = calls_factory_();
    return *calls_;
}

// Calls the page handler directly, since currentChanged is not emitted when the same tab simply
// becomes visible again.
void TLedWizDlg::FormShow() {
    // The page shown last is shown again; its own show handler refreshes it.
    PageChanged(PageControl->currentIndex());
}

void TLedWizDlg::PageChanged(int index) {
    last_page_ = index;
    switch (index) {
        case kFolderPage: TabSheet7Show(); break;
        case kHardwarePage: TabSheet1Show(); break;
        case kGamePage: TabSheet2Show(); break;
        case kScriptPage: TabSheet4Show(); break;
        case kGpWizPage: TabSheet8Show(); break;
        default: break;
    }
}

// Runs on page changes and on closing. The changed mark is cleared after a successful save, so a
// refused one is tried again at the next of these moments. Device numbers count from 0 and the
// message from 1: CurrentDevice 0 is reported as LedWiz1.
void TLedWizDlg::ChangedMapSave() {
    if (!PortMapDirty) return;
    if (!SavePortMap(CurrentDevice, false)) return; // refused or failed: still marked as changed
    PortMapDirty = false;
    prompts_.Message("Setting Saved for  :LedWiz" + std::to_string(CurrentDevice + 1));
}

// The worker is told to stop before it is waited for, and its completion runs inside
// WaitForWorker, ahead of the saves. A running XML listing is not touched: XmlTimer goes on
// polling it while the window is hidden. Failure to write the settings is reported but does not
// keep the window open.
void TLedWizDlg::FormClose() {
    pause_.Stop();
    WaitForWorker();
    ChangedMapSave();
    try {
        hw::SaveManagerSettings(AppDir, {LedWizFolder, MameExe});
    } catch (const nivora::studio::StudioError& error) {
        prompts_.Message(error.what());
    }
}

// The base class turns closing a visible dialog into reject(), which ends in done(). The saving
// therefore belongs there; calling FormClose here as well would run it twice.
void TLedWizDlg::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
}

void TLedWizDlg::done(int result) {
    FormClose();
    QDialog::done(result);
}

// ---- Folder Settings -------------------------------------------------------------------------

QWidget* TLedWizDlg::BuildFolderPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(new QLabel("LED-Wiz's Game Settings Folder :"));
    EditLedWizFolder = new QLineEdit;
    EditLedWizFolder->setReadOnly(true);
    EditLedWizFolder->setToolTip("Point to a folder where all game settings will be stored.");
    row1->addWidget(EditLedWizFolder);
    Button3 = new QPushButton("...");
    row1->addWidget(Button3);
    layout->addLayout(row1);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(new QLabel("Mame emulator: :"));
    EditMame = new QLineEdit;
    EditMame->setReadOnly(true);
    EditMame->setToolTip("Point to your MAME Emulator (DO NOT USE for non-MAME emulator)");
    row2->addWidget(EditMame);
    Button4 = new QPushButton("...");
    row2->addWidget(Button4);
    layout->addLayout(row2);
    layout->addWidget(new QLabel(
        "(If you use a MAME (or derived) emulator ,  you must fill this field to access Autogeneration feature)"));
    layout->addWidget(new QLabel("Auto-generation feature only works for MAME (and derived) version able to generate "
                                 "XML file with the command -ListXML"));
    auto* row3 = new QHBoxLayout;
    LabelPleaseWait = new QLabel("Please Wait : generating some necessary XML files......");
    LabelPleaseWait->setVisible(false);
    row3->addWidget(LabelPleaseWait);
    ButtonCancelXml = new QPushButton("Cancel");
    ButtonCancelXml->setVisible(false);
    row3->addWidget(ButtonCancelXml);
    layout->addLayout(row3);
    layout->addStretch();
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(ButtonCancelXml, &QPushButton::clicked, this, [this] { ButtonCancelXmlClick(); });
    connect(EditLedWizFolder, &QLineEdit::textChanged, this,
            [this](const QString& text) { LedWizFolder = text.toStdString(); });
    // Both fields are read-only to the user, so this follows setText. It keeps MameExe and XmlFile
    // in step, and Button4Click relies on that.
    connect(EditMame, &QLineEdit::textChanged, this, [this](const QString& text) {
        MameExe = text.toStdString();
        XmlFile = hw::XmlListPathFor(MameExe);
    });
    return page;
}

// The fields must hold their values before this runs, because setText writes the shown text back
// into them through textChanged.
void TLedWizDlg::TabSheet7Show() {
    ChangedMapSave();
    EditLedWizFolder->setText(QString::fromStdString(LedWizFolder));
    EditMame->setText(QString::fromStdString(MameExe));
}

void TLedWizDlg::Button3Click() {
    // A cancelled browser keeps the folder there was.
    const auto folder = pickers_.SelectFolder("Please specify a directory");
    if (folder) EditLedWizFolder->setText(QString::fromStdString(*folder));
}

void TLedWizDlg::Button4Click() {
    const auto exe = pickers_.OpenFile("MAME emulator", "Programs|*");
    if (!exe) return;
    // The textChanged handler runs within this call, so MameExe and XmlFile already belong to the
    // new program when Start reads them.
    EditMame->setText(QString::fromStdString(*exe));
    if (!XmlJob.Start(MameExe, XmlFile)) {
        prompts_.Message(XmlJob.error());
        return;
    }
    LabelPleaseWait->setVisible(true);
    ButtonCancelXml->setVisible(true);
    // Disabled until the job ends, so a second listing cannot be started over the first and the
    // override cursor is pushed once for the one restore in XmlTimerTick.
    Button4->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    blink_ = 0;
    XmlTimer->start();
}

void TLedWizDlg::XmlTimerTick() {
    const auto state = XmlJob.Poll();
    if (state == hw::XmlListingJob::State::Running) {
        // Blinks: one second shown, one second hidden.
        blink_ = (blink_ + 1) % 8;
        // With a tick each 250 ms, counts 0 to 3 show the label and 4 to 7 hide it, so a full
        // blink takes 8 ticks or two seconds.
        LabelPleaseWait->setVisible(blink_ < 4);
        return;
    }
    // Any state but Running ends the wait. The timer stops before a message box opens, since the
    // box runs its own event loop in which further ticks would come back here.
    XmlTimer->stop();
    LabelPleaseWait->setVisible(false);
    ButtonCancelXml->setVisible(false);
    Button4->setEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    if (state == hw::XmlListingJob::State::Succeeded)
        prompts_.Message("Process completed. You are now ready to configure your LED-Wiz");
    else if (state != hw::XmlListingJob::State::Cancelled)
        prompts_.Message(XmlJob.error() + " The game list was not made; the last one stays.");
}

void TLedWizDlg::ButtonCancelXmlClick() {
    XmlJob.Cancel();
    // Ticks at once so that the label, buttons and cursor are reset without waiting for the timer;
    // a cancelled job shows no message.
    XmlTimerTick();
}

// ---- The worker ------------------------------------------------------------------------------

void TLedWizDlg::RunOnWorker(std::function<void(hw::Pause&)> job, std::function<void()> then) {
    // One job at a time: a call made while another is running, or has ended but is not yet joined,
    // is dropped together with its completion.
    if (worker_.joinable()) return;
    Calls(); // the boards' library is made on this thread
    // The stop request and the done flag are reset before the thread exists. Done later, this
    // could wipe out a Stop meant for the new job or the done mark of a very short one.
    pause_.Reset();
    worker_done_ = false;
    worker_then_ = std::move(then);
    SetWorkerButtons(true);
    // JOB must not let an exception out, as that would end the program. The done flag is set last,
    // so whoever sees it can join almost without waiting.
    worker_ = std::thread([this, job = std::move(job)] {
        job(pause_);
        worker_done_ = true;
    });
    worker_timer_->start();
}

// Runs on the UI thread. The worker counts as running until it is joined here, even when its job
// has already returned.
void TLedWizDlg::PollWorker() {
    if (!worker_.joinable() || !worker_done_) return;
    worker_.join();
    worker_timer_->stop();
    SetWorkerButtons(false);
    // The completion is moved out and the member emptied before the call, so THEN may itself start
    // a new job without its completion being overwritten afterwards.
    if (auto then = std::move(worker_then_)) {
        worker_then_ = nullptr;
        then();
    }
}

// Blocks the UI thread and does not ask the job to stop; a caller that wants a quick end calls
// pause_.Stop() first, as FormClose does.
void TLedWizDlg::WaitForWorker() {
    if (!worker_.joinable()) return;
    while (!worker_done_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    PollWorker();
}

void TLedWizDlg::SetWorkerButtons(bool running) {
    ButtonTestSelected->setEnabled(!running);
    ButtonStopTest->setEnabled(running);
    BtTest->setEnabled(!running);
    BtStopAnim->setEnabled(running);
    // Stays disabled after a job too while the real-time preview is checked.
    ButtonSimpleTest->setEnabled(!running && !CheckBoxTestRealTimePreview->isChecked());
}
