/*
 * Carries out the studio's actions on a project: activating it, importing screens, modules and
 * game lists, saving launchers and starting the companion programs. The functions share no state
 * of their own; they work on the StudioProject passed in and on files in its program and project
 * folders. Refusals and results go to the user through the project's prompts or come back as text,
 * while file failures are thrown as StudioError. Imports run in two steps, first the file into the
 * project, then its entry in the screen list. Programs are described by a request first and
 * started by StartTool.
 */
#include "studio/main/rules/activation.h"

#include <filesystem>

#include "platform/files/files.h"
#include "platform/process/program_search.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/names.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

namespace {

// The search goes on behind the inserted text, so a replacement that contains the search text is
// not replaced again. FROM must not be empty: an empty text matches at each position and the loop
// would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

// A hidden start of ARGS in the program folder, the program looked for there first.
process::StartRequest ProgramRequest(const StudioProject& project, std::vector<std::string> args) {
    process::StartRequest r;
    r.args = std::move(args);
    r.work_folder = process::WorkFolder::Given;
    r.folder = project.AppDir();
    r.hidden = true;
    r.program_folder = files::ToNative(project.AppDir());
    return r;
}

// Tells the user when the index is outside the list and returns null; the callers here use the
// result only as that test. The size is cast to int so that -1 for "no selection" is compared as a
// signed number.
const TScreenObject* Selected(const StudioProject& project, int index) {
    if (index < 0 || index >= static_cast<int>(project.Screens().size())) {
        project.prompts().Message(kNoScreenSelected);
        return nullptr;
    }
    return &project.Screens()[static_cast<std::size_t>(index)];
}

} // namespace

// Saves the project, renames the active modules from .pnp to .pnx, then writes the path of the
// hierarchy's first screen to config.nivora. It returns false only for an empty hierarchy; file
// problems throw.
bool Activate(StudioProject& project) {
    if (project.Tree().empty()) {
        project.prompts().Message("Nothing in the hierarchy, can not activate!");
        return false;
    }
    project.Save();
    const std::string modules = project.AppDir() + "\\plugnplay";
    if (!files::FolderExists(modules)) throw StudioError("Cannot open folder \"" + modules + "\".");
    std::vector<std::string> disabled;
    std::vector<std::string> kept;
    for (const auto& name : files::ListFolder(modules, "*.pnp", files::EntryKind::File)) {
        const std::string renamed = ReplaceAll(ReplaceAll(name, ".pnp", ".pnx"), ".PNP", ".pnx");
        // The name came back unchanged, so there is nothing to rename, and the target test below
        // would find the file itself.
        if (renamed == name) continue;
        const auto from = files::ToNative(modules + "\\" + name);
        const auto to = from.parent_path() / renamed;
        std::error_code ec;
        // std::filesystem::rename can replace an existing file, so a module whose .pnx twin exists
        // is left active and listed in the closing message.
        if (std::filesystem::exists(to, ec)) {
            kept.push_back(name);
            continue;
        }
        std::filesystem::rename(from, to, ec);
        if (ec) throw StudioError("Cannot rename \"" + name + "\" to \"" + renamed + "\".");
        disabled.push_back(name);
    }
    const TreeNode* root = project.Tree().Find(project.Tree().Root());
    // The file named in the root's own record comes first. Only when that is empty is the screen
    // looked up in the list by the root's text.
    std::string root_file = root && root->record ? root->record->Config : std::string();
    if (root_file.empty()) {
        const int i = root ? project.FindScreen(root->text) : -1;
        if (i < 0) throw StudioError("The first screen of the hierarchy is not in the screen list.");
        root_file = project.Screens()[static_cast<std::size_t>(i)].Config;
    }
    const std::string line = "ConfigName=" + project.ProjectDir() + "\\" + root_file;
    // The entry must stay on one line, as a line break in a file name would add further lines to
    // the configuration.
    if (line.find_first_of("\r\n") != std::string::npos) throw StudioError("Invalid screen file name.");
    SaveLines(project.AppDir() + "\\config.nivora", {line});
    std::string text = "Project Activated";
    if (!disabled.empty()) {
        text += "\r\nFollowing Pnp Module have been disabled:\r\n";
        for (const auto& name : disabled) text += name + "\r\n";
    }
    if (!kept.empty()) {
        text += "\r\nThese Pnp Modules stay active, a disabled module of the same name already exists:\r\n";
        for (const auto& name : kept) text += name + "\r\n";
    }
    project.prompts().Message(text);
    return true;
}

process::StartRequest FrontEndRequest(const StudioProject& project) { return ProgramRequest(project, {"nivora.exe"}); }

// Extends the front end's request with the screen to test. The .access file beside the screen only
// causes a message; the request is the same with or without it.
process::StartRequest TestScreenRequest(const StudioProject& project, int index) {
    const std::string path = project.ScreenPath(index);
    if (files::FileExists(path + ".access"))
        project.prompts().Message("This screen is normally protected by parental control , In test mode it is temporary disabled to run the screen.");
    process::StartRequest r = FrontEndRequest(project);
    r.args.push_back("-testscreen:" + path);
    // ProgramRequest hides what it starts, but a screen under test has to be seen.
    r.hidden = false;
    return r;
}

void Purge(StudioProject& project, int index) {
    if (!Selected(project, index)) return;
    bool any = false;
    // Both files are tried even if the first is missing, and one removal is enough for the
    // "purged" message.
    for (const char* suffix : {".dynagamelst", ".dynaextlst"})
        if (RemoveFile(project.ScreenPath(index) + suffix)) any = true;
    project.prompts().Message(any ? "Auto-generated gamelist have been purged."
                                  : "No Auto-generated gamelist found. No Purge needed.");
}

// Copies a screen file into the project and returns its new file name without the folder. An empty
// result means that the name was not accepted or the user declined to replace a file; it does not
// add the screen to the list.
std::optional<std::string> ImportConfigFile(StudioProject& project, const std::string& source, bool plug_and_play) {
    auto bytes = files::ReadWholeFile(source);
    if (!bytes) throw StudioError("Cannot open file \"" + source + "\".");
    const ConfigFile file{files::SplitLines(*bytes)};
    const bool selection = Trim(file.Get("IsSelectionScreen")) == "YES";
    const auto sep = source.find_last_of("\\/");
    const std::string file_name = sep == std::string::npos ? source : source.substr(sep + 1);
    const auto dot = file_name.rfind('.');
    std::string base = file_name;
    // Cuts at the first place where the last extension occurs: in "demo.cfg.cfg" the last dot is
    // at 8, but ".cfg" is first found at 4, so the base is "demo". A name without a dot is kept
    // whole.
    if (dot != std::string::npos) base = file_name.substr(0, file_name.find(file_name.substr(dot)));
    if (auto bad = CheckName(base)) {
        project.prompts().Message(*bad);
        return std::nullopt;
    }
    // The suffix records both choices: "arcade" as a plug and play selection screen becomes
    // "arcade.PNPSELECTOR.CFG", as an ordinary list "arcade.LIST.CFG".
    const std::string target = base + (selection ? (plug_and_play ? ".PNPSELECTOR.CFG" : ".SELECTOR.CFG")
                                                 : (plug_and_play ? ".PNPLIST.CFG" : ".LIST.CFG"));
    const std::string path = project.InProject(target);
    if (files::FileExists(path) &&
        !project.prompts().Confirm("The screen file " + target + " already exists in this project. Do you want to replace it?"))
        return std::nullopt;
    // Writes the bytes as they were read; the parsed copy served only to find the screen's type.
    if (!files::WriteFileAtomic(path, *bytes)) throw StudioError("Cannot write file \"" + path + "\".");
    return target;
}

// Both endings are needed, since ".PNPSELECTOR.CFG" has no dot before SELECTOR. The test is
// case-sensitive and fits the upper-case suffixes that ImportConfigFile appends.
bool IsImportedSelection(const std::string& file) {
    return file.ends_with(".SELECTOR.CFG") || file.ends_with(".PNPSELECTOR.CFG");
}

// Returns the index of the new entry, or of the existing one if the file is already listed in any
// letter case. An existing entry keeps its name, type and icon.
int AddImportedScreen(StudioProject& project, const std::string& file, bool selection) {
    // A replaced file keeps its one entry.
    for (std::size_t i = 0; i < project.Screens().size(); ++i)
        if (files::EqualsNoCase(project.Screens()[i].Config, file)) return static_cast<int>(i);
    TScreenObject s;
    s.Name = ScreenNameFromFile(file);
    s.Config = file;
    s.ScreenType = selection ? 1 : 0;
    s.Icone = IconFromFileName(file, false);
    return project.AddScreen(std::move(s));
}

std::vector<std::string> ListModules(const std::string& app_dir) {
    std::vector<std::string> out;
    for (const auto& name : files::ListFolder(app_dir + "\\plugnplay", "*.*", files::EntryKind::File))
        if (files::WildcardMatch("*.pnp", name) || files::WildcardMatch("*.pnx", name)) out.push_back(name);
    return out;
}

void ImportModules(StudioProject& project, const std::vector<std::string>& modules) {
    for (const auto& module : modules) {
        const std::string module_path = project.AppDir() + "\\plugnplay\\" + module;
        if (!files::FileExists(module_path)) continue;
        const std::string config = ReadConfigValueStrict(module_path, "ConfigName");
        const std::string source = project.AppDir() + "\\" + config;
        // An empty ConfigName would leave only the program folder as the source, so such a module
        // is skipped like one whose screen file is missing.
        if (config.empty() || !files::FileExists(source)) continue;
        auto imported = ImportConfigFile(project, source, true);
        // A refusal skips just this module, whereas a StudioError ends the whole import and leaves
        // the earlier modules in the project.
        if (!imported) continue;
        AddImportedScreen(project, *imported, IsImportedSelection(*imported));
    }
}

// Returns the text of the problem, or nothing when the launcher was saved. An empty EDIT_FILE
// means a new launcher.
std::optional<std::string> AcceptLauncher(const StudioProject& project, const std::string& display_name,
                                          const std::string& command_line, const std::string& edit_file) {
    const std::string name = Trim(display_name);
    if (name.empty()) return std::string("You must enter a name!");
    if (auto bad = CheckName(name)) return bad;
    if (command_line.find_first_of("\r\n") != std::string::npos)
        return std::string("The command line cannot hold a line break.");
    // An edited launcher keeps its file even when its name changes, and the test for an existing
    // file applies to new ones only.
    std::string file = edit_file.empty() ? ScreenFileName(ScreenKind::Launcher, name) : edit_file;
    const std::string path = project.InProject(file);
    if (edit_file.empty() && files::FileExists(path))
        return std::string("A external program launcher with the same name already exists!");
    // Loaded before it is changed, so that other keys of an edited launcher are kept.
    ConfigFile config = ConfigFile::Load(path);
    config.Set("RUN", command_line);
    config.Set("NAME", display_name);
    config.Save(path);
    return std::nullopt;
}

int AddLauncher(StudioProject& project, const std::string& display_name) {
    const int index = project.AddScreen(MakeScreen(ScreenKind::Launcher, display_name));
    project.Save();
    return index;
}

bool ImportGameList(StudioProject& project, int index, const std::string& source) {
    if (!Selected(project, index)) return false;
    auto bytes = files::ReadWholeFile(source);
    if (!bytes) throw StudioError("Cannot open file \"" + source + "\".");
    const std::string list = project.ScreenPath(index) + ".GAMELIST";
    if (files::FileExists(list) &&
        !project.prompts().Confirm("This screen already has a game list. Do you want to replace it?"))
        return false;
    // Loaded before the list is written: if this throws, an existing game list is still untouched.
    // The keys are saved last, so the screen does not point to a list that could not be written.
    ConfigFile file = ConfigFile::LoadStrict(project.ScreenPath(index));
    if (!files::WriteFileAtomic(list, *bytes)) throw StudioError("Cannot write file \"" + list + "\".");
    file.Set("UseGameList", "YES");
    file.Set("GAMELIST", list);
    file.Save(project.ScreenPath(index));
    return true;
}

void RemoveGameList(StudioProject& project, int index) {
    if (!Selected(project, index)) return;
    ConfigFile file = ConfigFile::LoadStrict(project.ScreenPath(index));
    // Only the switch is turned off; the GAMELIST key and the list file stay in place.
    file.Set("UseGameList", "NO");
    if (file.Has("UseEnhanceList")) file.Set("UseEnhanceList", "NO");
    file.Save(project.ScreenPath(index));
    project.prompts().Message("Game List detached  , now this screen will autogenerate his own list.");
}

process::StartRequest LayoutEditorRequest(const StudioProject& project, int index) {
    return ProgramRequest(project,
                          {"NivoraLayoutEditor.exe", ReadConfigValueStrict(project.ScreenPath(index), "TEMPLATEDIR") + "\\layout.cfg"});
}

process::StartRequest PandexoRequest(const StudioProject& project) { return ProgramRequest(project, {"Pandexo.exe"}); }

// Looks for the program first, so that a missing one gives a clear message. False means not found
// or not started, and a request without arguments throws at at(0).
bool StartTool(const StudioProject& project, ProgramStarter& starter, const process::StartRequest& request) {
    process::ProgramSearch search;
    search.program_folder = request.program_folder;
    search.run_folder = files::ToNative(project.AppDir());
    const auto found = process::FindProgram(request.args.at(0), search);
    if (!found.ok()) {
        std::string name = request.args.at(0);
        // The length test keeps the subtraction from wrapping below zero. "Pandexo.exe" has 11
        // characters and is cut to 7, "Pandexo".
        if (name.size() > 4 && files::EqualsNoCase(name.substr(name.size() - 4), ".exe")) name.resize(name.size() - 4);
        project.prompts().Message(name + " is not installed. Put it in the studio's folder or on the PATH.");
        return false;
    }
    return starter.Start(request);
}

} // namespace nivora::studio
