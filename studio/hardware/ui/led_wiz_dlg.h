// The hardware manager window "NivoraFE Hardware Manager": five pages (folder settings, one board's
// port map with its live tests, per-game light files, the light-script editor and player, the
// GP-Wiz49 mode list). Created once with the main window and reused; the fields keep their values
// between showings. Message boxes, pickers and the boards come in from outside, so offscreen tests
// answer them.
//
// Board tests and the light-script player run on a worker thread with "Stop"; the listing of MAME's
// games is made by a polled process with a time limit and "Cancel".
#pragma once

#include <QDialog>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "studio/hardware/rules/led_calls.h"
#include "studio/hardware/rules/port_map.h"
#include "studio/hardware/rules/script_player.h"
#include "studio/hardware/rules/xml_listing_job.h"
#include "studio/main/ui/studio_services.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class QWidget;

class TLedWizDlg : public QDialog {
    Q_OBJECT
  public:
    // The boards are opened through CALLS_FACTORY at their first use (the boards' library by default).
    using CallsFactory = std::function<std::unique_ptr<nivora::studio::hardware::LedWizCalls>()>;
    using SaveFilePicker = std::function<std::optional<std::string>(const std::string& title, const std::string& filter)>;

    TLedWizDlg(nivora::studio::Prompts& prompts, nivora::studio::Pickers& pickers, std::string app_dir,
               QWidget* parent = nullptr, CallsFactory calls_factory = {});
    ~TLedWizDlg() override;

    // The file picker for "Save" of a light script (a Qt save dialog by default).
    SaveFilePicker save_file;

    // Shared fields.
    std::string CurrentGame;
    std::string LedWizFolder;
    std::string XmlFile;
    std::string MameExe;
    std::string AppDir;
    int CurrentDevice = 0;
    bool PortMapDirty = false;
    nivora::studio::hardware::PlayerState Player; // CurrentLevels and FadeDelay

    // Window.
    void FormShow(); // before each modal showing
    void FormClose();
    void ChangedMapSave();
    QTabWidget* PageControl = nullptr;

    // "Folder Settings".
    void TabSheet7Show();
    void Button3Click();
    void Button4Click();
    void ButtonCancelXmlClick();
    void XmlTimerTick();
    QLineEdit* EditLedWizFolder = nullptr;
    QLineEdit* EditMame = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* ButtonCancelXml = nullptr;
    QLabel* LabelPleaseWait = nullptr;
    QTimer* XmlTimer = nullptr;
    nivora::studio::hardware::XmlListingJob XmlJob;

    // "LED-Wiz Hardware Settings".
    void TabSheet1Show();
    void ComboBoxLedwizChange();
    bool SavePortMap(int device_index, bool confirm);
    void LoadPortMap(const std::string& file_name);
    void ClearPortRows();
    void btSaveHDWClick();
    void ButtonLoadSettingClick();
    void ComboBoxChange(int row);
    void SpinEditChange(int row);
    void TrackBar1Change();
    void CheckBoxRealTimeClick();
    void ButtonTestSelectedClick();
    void ButtonStopTestClick();
    nivora::studio::hardware::PortMap ShownPortMap() const;
    QComboBox* ComboBoxLedwiz = nullptr;
    QSlider* TrackBar1 = nullptr;
    QPushButton* ButtonTestSelected = nullptr;
    QPushButton* ButtonStopTest = nullptr;
    QPushButton* btSaveHDW = nullptr;
    QPushButton* ButtonLoadSetting = nullptr;
    QCheckBox* CheckBoxRealTime = nullptr;
    std::array<QComboBox*, 32> PortCombos{};
    std::array<QSpinBox*, 32> PortLevels{};

    // "LED-Wiz Game Settings".
    void TabSheet2Show();
    void ListBoxGameListClick();
    void ControlBoxClick(int index);
    void btsavegamecfgClick();
    void btLoadGameClick();
    void BtMameXmlClick();
    void BtGameListFromXMLClick();
    void CheckBoxRomToTitleClick();
    void btChangeFontClick();
    void EnableWiredControls();
    void UncheckPlayerControls();
    void LoadGameLedFile(const std::string& path);
    void SetGameList(std::vector<std::string> names);
    std::vector<std::string> GameListNames() const;
    QListWidget* ListBoxGameList = nullptr;
    std::array<QCheckBox*, 88> ControlBoxes{};
    QPushButton* btsavegamecfg = nullptr;
    QPushButton* btLoadGame = nullptr;
    QPushButton* BtMameXml = nullptr;
    QPushButton* BtGameListFromXML = nullptr;
    QCheckBox* CheckBoxNewRomsOnly = nullptr;
    QCheckBox* CheckBoxRomToTitle = nullptr;
    QPushButton* btChangeFont = nullptr;
    QProgressBar* ProgressGame = nullptr;
    std::vector<std::string> ListBoxMap;     // collected map lines
    std::vector<std::string> ListBoxGameCfg; // current light lines
    std::vector<std::string> ListBoxFullList; // title lines

    // "LED-Wiz Animation Script Editor".
    void TabSheet4Show();
    void btAddWaitClick();
    void btFadeDelayClick();
    void btAddSBAClick();
    void btAddPBAClick();
    void ButtonFADEClick();
    void BtRemoveClick();
    void btLoadAnimClick();
    void btSaveAnimClick();
    void TabSheet5Show();
    void TabSheet6Show();
    void BtChangeClick();
    void BtAllOnOffClick();
    void BtInvertClick();
    void Button1Click();
    void BtTestClick();
    void BtStopAnimClick();
    void ButtonSimpleTestClick();
    void StateOrProfileChange();
    void CheckBoxTestRealTimePreviewClick();
    std::vector<std::string> ScriptLines() const;
    void SetScriptLines(const std::vector<std::string>& lines);
    std::string BuildPbaLine(const char* command) const;
    std::string BuildSbaLine() const;
    QComboBox* ComboBoxDeviceNumber = nullptr;
    QPushButton* ButtonSimpleTest = nullptr;
    QCheckBox* CheckBoxTestRealTimePreview = nullptr;
    std::array<QCheckBox*, 32> StateBoxes{};
    QSlider* TrackBar33 = nullptr;
    std::array<QSpinBox*, 32> ProfileEdits{};
    QSpinBox* SpinWait = nullptr;
    QPushButton* btAddWait = nullptr;
    QPushButton* btFadeDelay = nullptr;
    QPushButton* btAddSBA = nullptr;
    QPushButton* btAddPBA = nullptr;
    QPushButton* ButtonFADE = nullptr;
    QPushButton* BtAllOnOff = nullptr;
    QPushButton* BtInvert = nullptr;
    QPushButton* Button1 = nullptr;
    QTabWidget* ScriptPages = nullptr;
    QListWidget* ListBoxSequence = nullptr;
    QPlainTextEdit* MemoEditor = nullptr;
    QPushButton* BtChange = nullptr;
    QPushButton* BtRemove = nullptr;
    QPushButton* btSaveAnim = nullptr;
    QPushButton* btLoadAnim = nullptr;
    QPushButton* BtTest = nullptr;
    QPushButton* BtStopAnim = nullptr;

    // "GP49-Wiz Game Settings".
    void TabSheet8Show();
    void btGenerateGPWizClick();
    void btSaveGPWIZClick();
    QRadioButton* RadioHapp = nullptr;
    QRadioButton* RadioWilliams = nullptr;
    QPushButton* btGenerateGPWiz = nullptr;
    QPlainTextEdit* MemoGPWiz = nullptr;
    QPushButton* btSaveGPWIZ = nullptr;
    QListWidget* ListBoxGpInfo = nullptr;

    // True while a board test or a script runs on the worker.
    bool WorkerRunning() const { return worker_.joinable(); }
    // Waits for the worker to end and runs its completion (tests; the window polls instead).
    void WaitForWorker();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

  private:
    QWidget* BuildFolderPage();
    QWidget* BuildHardwarePage();
    QWidget* BuildGamePage();
    QWidget* BuildScriptPage();
    QWidget* BuildGpWizPage();
    void PageChanged(int index);
    nivora::studio::hardware::LedWizCalls& Calls();
    // Runs JOB on the worker; THEN on the UI thread once it ended.
    void RunOnWorker(std::function<void(nivora::studio::hardware::Pause&)> job, std::function<void()> then);
    void PollWorker();
    void SetWorkerButtons(bool running);
    void ShowGameRow(int row);
    std::uint8_t ChosenDeviceId() const;

    nivora::studio::Prompts& prompts_;
    nivora::studio::Pickers& pickers_;
    CallsFactory calls_factory_;
    std::unique_ptr<nivora::studio::hardware::LedWizCalls> calls_;
    std::array<std::string, 32> unknown_controls_{}; // names of rows whose control is not in the list
    std::thread worker_;
    std::atomic<bool> worker_done_{false};
    std::function<void()> worker_then_;
    nivora::studio::hardware::StoppablePause pause_;
    QTimer* worker_timer_ = nullptr;
    int last_page_ = 0;
    int blink_ = 0;
    bool loading_ = false;
};
