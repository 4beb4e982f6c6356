/*
 * Edits three keys of a config file in the project folder through a small form with a check box, a
 * mode list, Ok and Cancel. Setup hands over the file name and folder without reading anything,
 * and must come before FormShow, which has the frame load the keys into its widgets. Ok has the
 * frame write the widgets back to the same path and closes the dialog once that succeeds; Cancel
 * leaves the file as it was.
 */
#include "studio/hardware/ui/gp49_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <charconv>

#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_error.h"

namespace studio = nivora::studio;

TGP49Frame::TGP49Frame(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    CheckBoxEnabled = new QCheckBox("GP49-Wiz Enabled");
    layout->addWidget(CheckBoxEnabled);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Mode while in Front end :"));
    ComboMode = new QComboBox;
    ComboMode->addItem("0");
    for (int n = 1; n <= 8; ++n) ComboMode->addItem(QString::number(n));
    // Mode 9 is left out, so position and mode number part ways from here: "8" stands at position
    // 8, "10" at 9 and "18" at 17.
    for (int n = 10; n <= 18; ++n) ComboMode->addItem(QString::number(n));
    ComboMode->setCurrentIndex(1);
    row->addWidget(ComboMode);
    layout->addLayout(row);
    layout->addWidget(new QLabel("Mode configuration for each game need to be done with Hardware Manager. "));
}

void TGP49Frame::Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
                       const std::string& app_dir) {
    ConfigFile = config_file;
    ScreenName = screen_name;
    ProjectDir = project_dir;
    AppDir = app_dir;
}

void TGP49Frame::LoadOptions() {
    const studio::ConfigFile config = studio::ConfigFile::Load(ProjectDir + "\\" + ConfigFile);
    CheckBoxEnabled->setChecked(config.Get("GPWIZENABLED") == "YES");
    // The text is tried first and the stored position after it, so a valid position wins when the
    // two disagree.
    const int by_text = ComboMode->findText(QString::fromStdString(config.Get("GPWIZFRONTENDMODE")));
    if (by_text >= 0) ComboMode->setCurrentIndex(by_text);
    const std::string idx = config.Get("GPWIZFRONTENDMODEIDX");
    int position = -1;
    const auto [end, error] = std::from_chars(idx.data(), idx.data() + idx.size(), position);
    // The whole value must be a number within the list: "9" selects the mode "10", while "9x", an
    // empty value or "18" (the 18 entries run from 0 to 17) leave the choice as it was.
    if (!idx.empty() && error == std::errc() && end == idx.data() + idx.size() && position >= 0 &&
        position < ComboMode->count())
        ComboMode->setCurrentIndex(position);
}

void TGP49Frame::SaveOptions() {
    const std::string path = ProjectDir + "\\" + ConfigFile;
    // Loaded anew, so the three keys are set on top of the file's present content.
    studio::ConfigFile config = studio::ConfigFile::Load(path);
    config.Set("GPWIZENABLED", CheckBoxEnabled->isChecked() ? "YES" : "NO");
    config.Set("GPWIZFRONTENDMODE", ComboMode->currentText().toStdString());
    config.Set("GPWIZFRONTENDMODEIDX", std::to_string(ComboMode->currentIndex()));
    config.Save(path);
}

TGP49Dlg::TGP49Dlg(studio::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName("GP49Dlg");
    setWindowTitle("GP49 Wiz options");
    auto* layout = new QVBoxLayout(this);
    Frame = new TGP49Frame(this);
    layout->addWidget(Frame);
    auto* bar = new QHBoxLayout;
    btOk = new QPushButton("Ok");
    btCancel = new QPushButton("Cancel");
    bar->addStretch();
    bar->addWidget(btOk);
    bar->addWidget(btCancel);
    layout->addLayout(bar);
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TGP49Dlg::Setup(const std::string& config_file, const std::string& screen_name, const std::string& project_dir,
                     const std::string& app_dir) {
    ConfigFile = config_file;
    ScreenName = screen_name;
    ProjectDir = project_dir;
    AppDir = app_dir;
    Frame->Setup(config_file, screen_name, project_dir, app_dir);
}

void TGP49Dlg::FormShow() { Frame->LoadOptions(); }

void TGP49Dlg::btOkClick() {
    try {
        Frame->SaveOptions();
    } catch (const studio::StudioError& error) {
        // A failed write keeps the dialog open with the choices as they stand, so Ok can be
        // pressed again.
        prompts_.Message(error.what());
        return;
    }
    accept();
}
