/*
 * Puts four settings pages into tabs and lets the base class load them from one global file. The
 * constructor creates the pages once and Setup loads them again for each path, so one dialog can
 * serve several openings.
 */
#include "studio/main/ui/global_properties_dlg.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/main/ui/global_settings_frame.h"
#include "studio/main/ui/input_option_frame.h"
#include "studio/main/ui/option3_frame.h"
#include "studio/main/ui/screen_saver2_frame.h"

TGlobalPropertiesDlg::TGlobalPropertiesDlg(nivora::studio::StudioServices& services, TPasswordDlg& capture,
                                           QWidget* parent)
    : TSettingsHostDlg(services, "Global Settings", parent) {
    Tabs = new QTabWidget;
    Body()->addWidget(Tabs);
    GlobalSettingsFrame = new TGlobalSettingsFrame(services);
    Option3Frame = new Toption3Frame(services, capture);
    ScreenSaver2Frame = new TScreenSaver2Frame(services);
    InputOptionFrame = new TInputOptionFrame(services);
    // addTab makes the tab widget the parent of each page, so the page pointers kept here must not
    // be deleted.
    Tabs->addTab(GlobalSettingsFrame, "Video Options");
    Tabs->addTab(Option3Frame, "Global Options");
    Tabs->addTab(ScreenSaver2Frame, "Screen Saver");
    Tabs->addTab(InputOptionFrame, "Input Options");
    // "Global Options" after "Video Options": its SHUTDOWN is the one kept.
    order_ = {GlobalSettingsFrame, Option3Frame, ScreenSaver2Frame, InputOptionFrame};
}

void TGlobalPropertiesDlg::Setup(const std::string& path) {
    // Without this a reused dialog would open on the tab last shown.
    Tabs->setCurrentIndex(0);
    LoadPages(path, true);
}
