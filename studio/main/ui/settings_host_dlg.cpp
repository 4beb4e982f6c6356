#include "studio/main/ui/settings_host_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/main/ui/nivora_wiz_frame.h"
#include "studio/main/ui/qt_prompts.h"

TSettingsHostDlg::TSettingsHostDlg(nivora::studio::StudioServices& services, const char* caption, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    layout->addLayout(body_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ButtonOk = new QPushButton("OK");
    ButtonCancel = new QPushButton("Cancel");
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOk, &QPushButton::clicked, this, &TSettingsHostDlg::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSettingsHostDlg::LoadPages(const std::string& path, bool load) {
    ConfigFileName = path;
    ConfigStrings = nivora::studio::ConfigFile::LoadAsWritten(path);
    for (auto* page : order_) page->SetConfig(path, &ConfigStrings);
    if (load)
        for (auto* page : order_) page->LoadFromConfig();
}

void TSettingsHostDlg::ButtonOkClick() {
    try {
        for (auto* page : order_) page->SaveToConfig();
        ConfigStrings.Save(ConfigFileName);
    } catch (const std::exception& e) {
        services_.prompts.Message(e.what());
        return;
    }
    accept();
}
