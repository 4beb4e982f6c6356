// What the studio does beyond its own project files: activation for the front end, test runs,
// purging the front end's list caches, imports of configuration files and plug-and-play modules,
// external program launchers and the companion tools.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/process/start.h"
#include "studio/main/rules/studio_project.h"

namespace nivora::studio {

// Activation: refuses an empty hierarchy, saves, renames every "plugnplay\*.pnp" to ".pnx" (a module
// whose ".pnx" already exists is reported and left alone), writes "config.nivora". True on success.
bool Activate(StudioProject& project);
// The request that starts the front end for the whole project.
process::StartRequest FrontEndRequest(const StudioProject& project);
// The request that starts the front end on list entry INDEX alone ("-testscreen:" and its path, one
// argument); shows the parental-control note first when the screen has a ".access" file.
process::StartRequest TestScreenRequest(const StudioProject& project, int index);
// Deletes entry INDEX's ".dynagamelst" and ".dynaextlst" and says what it did.
void Purge(StudioProject& project, int index);

// Copies SOURCE into the project as a screen file named from its base name and kind; asks before
// replacing an existing file. The new file name, or nullopt when cancelled.
std::optional<std::string> ImportConfigFile(StudioProject& project, const std::string& source, bool plug_and_play);
// Whether FILE, a name ImportConfigFile gave, is a selection screen (its kind is in the name).
bool IsImportedSelection(const std::string& file);
// Adds FILE of the project folder as a screen (kind from SELECTION); its list index.
int AddImportedScreen(StudioProject& project, const std::string& file, bool selection);
// "plugnplay\*.pnp;*.pnx" of the program folder, in listing order.
std::vector<std::string> ListModules(const std::string& app_dir);
// Imports the modules named in MODULES (file names in "plugnplay") as plug-and-play screens.
void ImportModules(StudioProject& project, const std::vector<std::string>& modules);

// The external program launcher dialog's OK: the refusal, or nullopt after writing RUN and NAME into
// the launcher's file. EDIT_FILE: the file an edit rewrites (empty for a new launcher).
std::optional<std::string> AcceptLauncher(const StudioProject& project, const std::string& display_name,
                                          const std::string& command_line, const std::string& edit_file);
// Adds the launcher DISPLAY_NAME to the list (after AcceptLauncher for a new one) and saves.
int AddLauncher(StudioProject& project, const std::string& display_name);

// "View / Attach GameList", import: copies SOURCE to the screen's file name + ".GAMELIST" (asking
// before it replaces one), then sets UseGameList=YES and GAMELIST to that path in one save.
// False when cancelled.
bool ImportGameList(StudioProject& project, int index, const std::string& source);

// "Remove GameList": UseGameList and UseEnhanceList both become "NO", in one save.
void RemoveGameList(StudioProject& project, int index);

// The companion tools, started by name with argument lists.
process::StartRequest LayoutEditorRequest(const StudioProject& project, int index);
process::StartRequest PandexoRequest(const StudioProject& project);
// Starts REQUEST when its program can be found (program folder, then PATH, ".exe" optional);
// otherwise says that the tool is not installed. False when it was not started.
bool StartTool(const StudioProject& project, ProgramStarter& starter, const process::StartRequest& request);

} // namespace nivora::studio
