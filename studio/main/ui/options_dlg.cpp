/*
 * Gathers seven setting pages as tabs over one screen's configuration file. The constructor builds
 * the pages once, and each Setup call loads them for the given path through the host dialog's
 * LoadPages.
 */
#include "studio/main/ui/options_dlg.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/main/ui/automatic_command_frame.h"
#include "studio/main/ui/emulator_option_frame.h"
#include "studio/main/ui/hq_video_frame.h"
#include "studio/main/ui/option1_frame.h"
#include "studio/main/ui/option2_frame.h"
#include "studio/main/ui/options4_frame.h"
#include "studio/main/ui/user_command_frame.h"

TOptionsDlg::TOptionsDlg(nivora::studio::StudioServices& services, const std::string& app_dir, QWidget* parent)
    : TSettingsHostDlg(services, "Options", parent) {
    Tabs = new QTabWidget;
    Body()->addWidget(Tabs);
    Option1Frame = new TOption1Frame(services);
    Option2Frame = new TOption2Frame(services, app_dir);
    Options4Frame = new TOptions4Frame(services);
    AutomaticCommandFrame = new TAutomaticCommandFrame(services);
    UserCommandFrame = new TUserCommandFrame(services);
    HQVideoFrame = new THQVideoFrame(services);
    EmulatorOptionFrame = new TEmulatorOptionFrame(services, app_dir);
    // The pages were made without a parent; addTab hands them to the tab widget, which then
    // deletes them.
    Tabs->addTab(Option1Frame, "Miscellaneous");
    Tabs->addTab(Option2Frame, "Display options");
    Tabs->addTab(Options4Frame, "Smart Text");
    Tabs->addTab(AutomaticCommandFrame, "Auto External Command");
    Tabs->addTab(UserCommandFrame, "User External Command");
    Tabs->addTab(HQVideoFrame, "HQVideo ");
    Tabs->addTab(EmulatorOptionFrame, "Emulator options");
    // Kept apart from the tab order: the automatic commands are the fourth tab but come last here.
    // A new page needs an entry in both places.
    order_ = {Option1Frame, Option2Frame, Options4Frame, UserCommandFrame, HQVideoFrame, EmulatorOptionFrame,
              AutomaticCommandFrame};
}

void TOptionsDlg::Setup(const std::string& path) {
    // The dialog can be set up repeatedly, so it returns to the first tab each time.
    Tabs->setCurrentIndex(0);
    LoadPages(path, true);
}
