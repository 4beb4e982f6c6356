// "Global Settings" of a project: four pages over the project's NivoraGlobal.cfg.
#pragma once

#include "studio/main/ui/settings_host_dlg.h"

class QTabWidget;
class TGlobalSettingsFrame;
class TInputOptionFrame;
class TPasswordDlg;
class TScreenSaver2Frame;
class Toption3Frame;

class TGlobalPropertiesDlg : public TSettingsHostDlg {
    Q_OBJECT
  public:
    TGlobalPropertiesDlg(nivora::studio::StudioServices& services, TPasswordDlg& capture, QWidget* parent = nullptr);
    // The project's global file, its full path.
    void Setup(const std::string& path);

    QTabWidget* Tabs = nullptr;
    TGlobalSettingsFrame* GlobalSettingsFrame = nullptr;
    Toption3Frame* Option3Frame = nullptr;
    TScreenSaver2Frame* ScreenSaver2Frame = nullptr;
    TInputOptionFrame* InputOptionFrame = nullptr;
};
