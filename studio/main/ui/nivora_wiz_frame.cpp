/*
 * Builds the empty scrolling panel that a setting page fills, and passes the page's reads and
 * writes on to a line list. The list is borrowed: SetConfig stores only the pointer, so the host
 * must keep it alive while the page uses it.
 */
#include "studio/main/ui/nivora_wiz_frame.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "studio/main/rules/setting_fields.h"

TNivoraWizardFrame::TNivoraWizardFrame(nivora::studio::StudioServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ScrollBoxBase = new QScrollArea;
    // Lets the panel follow the size of the scroll area; otherwise it would keep its own size when
    // the dialog is resized.
    ScrollBoxBase->setWidgetResizable(true);
    PanelBase = new QWidget;
    panel_layout_ = new QVBoxLayout(PanelBase);
    ScrollBoxBase->setWidget(PanelBase);
    outer->addWidget(ScrollBoxBase);
}

void TNivoraWizardFrame::SetConfig(const std::string& path, nivora::studio::ConfigFile* lines) {
    ConfigFileName = path;
    ConfigStrings = lines;
}

void TNivoraWizardFrame::SaveConfig() {
    if (ConfigStrings) ConfigStrings->Save(ConfigFileName);
}

// Before SetConfig there is no list: a read gives "", and SetValue and SaveConfig do nothing.
std::string TNivoraWizardFrame::GetValue(const std::string& key) const {
    return ConfigStrings ? ConfigStrings->Get(key) : std::string();
}

void TNivoraWizardFrame::SetValue(const std::string& key, const std::string& value) {
    if (ConfigStrings) nivora::studio::SetPageValue(*ConfigStrings, key, value);
}

bool TNivoraWizardFrame::BrowseFolder(std::string& folder) {
    auto chosen = services_.pickers.SelectFolder("Please specify a directory");
    if (!chosen) return false;
    folder = *chosen;
    return true;
}
