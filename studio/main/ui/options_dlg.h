// "Options" of a screen: seven setting pages over the screen's configuration file.
#pragma once

#include "studio/main/ui/settings_host_dlg.h"

class QTabWidget;
class TAutomaticCommandFrame;
class TEmulatorOptionFrame;
class THQVideoFrame;
class TOption1Frame;
class TOption2Frame;
class TOptions4Frame;
class TUserCommandFrame;

class TOptionsDlg : public TSettingsHostDlg {
    Q_OBJECT
  public:
    TOptionsDlg(nivora::studio::StudioServices& services, const std::string& app_dir, QWidget* parent = nullptr);
    // The screen's configuration file, its full path.
    void Setup(const std::string& path);

    QTabWidget* Tabs = nullptr;
    TOption1Frame* Option1Frame = nullptr;
    TOption2Frame* Option2Frame = nullptr;
    TOptions4Frame* Options4Frame = nullptr;
    TAutomaticCommandFrame* AutomaticCommandFrame = nullptr;
    TUserCommandFrame* UserCommandFrame = nullptr;
    THQVideoFrame* HQVideoFrame = nullptr;
    TEmulatorOptionFrame* EmulatorOptionFrame = nullptr;
};
