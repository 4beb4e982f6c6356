// The "GP49-Wiz Game Settings" page: the GP-Wiz49 mode list made from MAME's XML game list, shown as
// text that can be edited and saved to the program folder, where the front end reads it.
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/hardware/rules/gpwiz_modes.h"
#include "studio/hardware/ui/led_wiz_dlg.h"
#include "studio/main/rules/studio_error.h"

namespace hw = nivora::studio::hardware;

// Builds the page and handles its two ways of writing the mode list. Generating turns the game
// list named by XmlFile into lines, puts them in MemoGPWiz and saves them at once; the save button
// writes what the user has edited since. Both end in SaveGpWizModes with AppDir and report a
// StudioError through prompts_. The enabled state of btSaveGPWIZ stands for text not yet saved, so
// the order of filling the memo, saving and disabling the button matters.
QWidget* TLedWizDlg::BuildGpWizPage() {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Information  :"));
    ListBoxGpInfo = new QListWidget;
    for (const auto& line : hw::GpWizInformationLines()) ListBoxGpInfo->addItem(QString::fromStdString(line));
    left->addWidget(ListBoxGpInfo);
    auto* make = new QGroupBox("49 way joystick type :");
    auto* make_layout = new QVBoxLayout(make);
    RadioHapp = new QRadioButton("HAPP / MIDWAY");
    RadioWilliams = new QRadioButton("WILLIAMS");
    RadioHapp->setChecked(true);
    make_layout->addWidget(RadioHapp);
    make_layout->addWidget(RadioWilliams);
    left->addWidget(make);
    btGenerateGPWiz = new QPushButton("Generate GP49 settings");
    left->addWidget(btGenerateGPWiz);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    MemoGPWiz = new QPlainTextEdit;
    MemoGPWiz->setPlainText("");
    right->addWidget(MemoGPWiz);
    btSaveGPWIZ = new QPushButton("Save modification");
    btSaveGPWIZ->setEnabled(false);
    right->addWidget(btSaveGPWIZ);
    layout->addLayout(right, 1);
    connect(btGenerateGPWiz, &QPushButton::clicked, this, [this] { btGenerateGPWizClick(); });
    connect(btSaveGPWIZ, &QPushButton::clicked, this, [this] { btSaveGPWIZClick(); });
    // Connected after the memo got its empty text, so the button starts disabled. From here on a
    // setPlainText from code enables it just as typing does.
    connect(MemoGPWiz, &QPlainTextEdit::textChanged, this, [this] { btSaveGPWIZ->setEnabled(true); });
    return page;
}

void TLedWizDlg::TabSheet8Show() {
    ChangedMapSave();
    const bool xml = !XmlFile.empty() && nivora::files::FileExists(XmlFile);
    if (!xml) prompts_.Message("Mame Emulator is not specified! It is necessary to use automatic generation!");
    btGenerateGPWiz->setEnabled(xml);
}

void TLedWizDlg::btGenerateGPWizClick() {
    if (!prompts_.Confirm("Confirm Autogeneration from :" + XmlFile + " ?")) return;
    // Tested again because the file can vanish between the showing of the page and this click.
    if (XmlFile.empty() || !nivora::files::FileExists(XmlFile)) {
        prompts_.Message(XmlFile + " not found!");
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const auto generated = hw::GenerateGpWizModes(XmlFile, RadioWilliams->isChecked() ? 10 : 0);
    QGuiApplication::restoreOverrideCursor();
    // A failed reading leaves here before the memo or the saved file is touched.
    if (!generated.listing.ok) {
        prompts_.Message("The XML game list could not be read (" + generated.listing.error +
                         "); control.gpwiz was not changed.");
        return;
    }
    std::string text;
    for (std::size_t i = 0; i < generated.lines.size(); ++i) text += (i ? "\n" : "") + generated.lines[i];
    // This fires textChanged and so enables btSaveGPWIZ. If the save below fails, the button stays
    // enabled and the user can try again from the memo.
    MemoGPWiz->setPlainText(QString::fromStdString(text));
    try {
        hw::SaveGpWizModes(AppDir, generated.lines);
    } catch (const nivora::studio::StudioError& error) {
        prompts_.Message(error.what());
        return;
    }
    // Must come after both setPlainText and the save: the memo now equals what was written.
    btSaveGPWIZ->setEnabled(false);
    prompts_.Message("All Settings for game have been done! You can use as is or if you need modify for some game.");
}

void TLedWizDlg::btSaveGPWIZClick() {
    if (!prompts_.Confirm("Confirm save to control.gpwiz file?")) return;
    // Empty lines at the end are dropped before saving, while empty lines between others stay:
    // "a", "", "b", "" is saved as "a", "", "b".
    std::vector<std::string> lines = nivora::files::SplitLines(MemoGPWiz->toPlainText().toStdString());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    try {
        hw::SaveGpWizModes(AppDir, lines);
    } catch (const nivora::studio::StudioError& error) {
        prompts_.Message(error.what());
        return;
    }
    btSaveGPWIZ->setEnabled(false);
}
