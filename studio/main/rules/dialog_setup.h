// How the main window hands one screen to a dialog: the dialog's set-up receives the screen's
// configuration file name (a bare name inside the project folder), the screen's name, the project
// folder and the program folder, in that order; a few dialogs take fewer or a joined path.
#pragma once

#include <string>

#include "studio/main/rules/studio_project.h"

namespace nivora::studio {

struct ScreenDialogArgs {
    std::string config_file;  // e.g. MAME.LIST.CFG
    std::string screen_name;
    std::string project_dir;
    std::string app_dir;
    bool selection = false;   // the record is a selection screen (the layout-folder dialog's flag)
    // Project folder, "\" and the file name: the set-up of the options dialog.
    std::string FullPath() const { return project_dir + "\\" + config_file; }
};

// The arguments for list entry INDEX of PROJECT.
inline ScreenDialogArgs ScreenArgs(const StudioProject& project, int index) {
    const TScreenObject& s = project.Screens().at(static_cast<std::size_t>(index));
    return {s.Config, s.Name, project.ProjectDir(), project.AppDir(), s.ScreenType != 0};
}

} // namespace nivora::studio
