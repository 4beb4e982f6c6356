/*
 * Shows the result of the screen check as a coloured list and writes the same lines to a text file
 * on request. Setup stores the three paths, FormShow runs the check with them and keeps the lines
 * in Report, and ButtonSaveClick turns Report into text, so the calls need that order. The list is
 * only a view: saving reads Report, not the items.
 */
#include "studio/main/ui/checkconfig_dlg.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/files/files.h"
#include "studio/main/rules/screen_check.h"
#include "studio/main/ui/qt_prompts.h"

using nivora::studio::ToQString;

TCheckconfigDlg::TCheckconfigDlg(nivora::studio::StudioServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle("Check Result");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Checks on  configuration of your screen has been performed."));
    ListResult = new QListWidget;
    layout->addWidget(ListResult);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel("S : Success  "));
    legend->addWidget(new QLabel("W : Warning  "));
    legend->addWidget(new QLabel("E : Error "));
    legend->addStretch();
    ButtonSave = new QPushButton("Save report");
    ButtonClose = new QPushButton("Close");
    legend->addWidget(ButtonSave);
    legend->addWidget(ButtonClose);
    layout->addLayout(legend);
    connect(ButtonSave, &QPushButton::clicked, this, &TCheckconfigDlg::ButtonSaveClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TCheckconfigDlg::Setup(const nivora::studio::ScreenDialogArgs& args) {
    ConfigPath = args.FullPath();
    ProjectDir = args.project_dir;
    AppDir = args.app_dir;
}

// Every call checks afresh and replaces both Report and the list, so the two hold the same lines.
void TCheckconfigDlg::FormShow() {
    Report = nivora::studio::CheckScreen(ConfigPath, ProjectDir, AppDir);
    ListResult->clear();
    for (const auto& line : Report) {
        // Passing ListResult as parent appends the item and hands it to the list, which deletes it
        // in clear(). A line that starts with none of the three letters keeps the default colour.
        auto* item = new QListWidgetItem(ToQString(line), ListResult);
        // Windows colour values: red, olive (32896), green (32768).
        if (line.starts_with("E")) item->setForeground(QColor(255, 0, 0));
        else if (line.starts_with("W")) item->setForeground(QColor(128, 128, 0));
        else if (line.starts_with("S")) item->setForeground(QColor(0, 128, 0));
    }
}

void TCheckconfigDlg::ButtonSaveClick() {
    QFileDialog picker(this, "Save report", QString(), "*.txt");
    picker.setAcceptMode(QFileDialog::AcceptSave);
    // Cancelling ends without a message; the test for an empty selection guards front() below.
    if (services_.run_dialog(picker) != QDialog::Accepted || picker.selectedFiles().isEmpty()) return;
    const std::string path = picker.selectedFiles().front().toStdString();
    // After a failed write the dialog stays open with Report intact, so another path can be tried.
    if (!nivora::files::WriteFileAtomic(path, nivora::studio::ReportText(Report))) {
        services_.prompts.Message("Cannot write file \"" + path + "\".");
        return;
    }
    services_.prompts.Message("Report Saved!");
}
