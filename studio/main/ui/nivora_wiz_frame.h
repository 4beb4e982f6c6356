// The base of every setting page: a scrolling panel that shows one group of keys of the host's line
// list. A page never touches the disk: the host reads the file once, hands the list to its pages
// (SetConfig), lets each fill its controls (LoadFromConfig) and, on OK, write them back
// (SaveToConfig), then saves the list once.
#pragma once

#include <QWidget>
#include <string>

#include "studio/main/rules/config_file.h"
#include "studio/main/ui/studio_services.h"

class QScrollArea;
class QVBoxLayout;

class TNivoraWizardFrame : public QWidget {
    Q_OBJECT
  public:
    TNivoraWizardFrame(nivora::studio::StudioServices& services, QWidget* parent = nullptr);

    void SetConfig(const std::string& path, nivora::studio::ConfigFile* lines);
    // Saves the list to ConfigFileName in one atomic write; throws StudioError when that fails.
    void SaveConfig();
    virtual void SaveToConfig() = 0;
    virtual void LoadFromConfig() = 0;
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
    // The folder picker: FOLDER receives the chosen folder; a cancelled picker leaves it as it was.
    // True when a folder was chosen.
    bool BrowseFolder(std::string& folder);

    QScrollArea* ScrollBoxBase = nullptr;
    QWidget* PanelBase = nullptr;
    std::string ConfigFileName;
    nivora::studio::ConfigFile* ConfigStrings = nullptr;

  protected:
    QVBoxLayout* PanelLayout() const { return panel_layout_; }
    nivora::studio::StudioServices& services_;

  private:
    QVBoxLayout* panel_layout_ = nullptr;
};
