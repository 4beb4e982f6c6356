/*
 * Ties a project's folder to its state in memory: the screen list and the hierarchy are read from
 * the folder, changed by commands and written back by Save. Create and Open set project_dir_
 * before they read or write project files, because InProject builds on it. LoadScreens takes the
 * screens found in the folder and lays the names and icons already known over them; Open then
 * restores the saved order and ties tree nodes to screens by name. The helpers at the top turn
 * file failures into StudioError, while questions and refusals go through prompts_ or come back as
 * text.
 */
#include "studio/main/rules/studio_project.h"

#include <filesystem>
#include <system_error>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/full_list.h"
#include "studio/main/rules/names.h"
#include "studio/main/rules/project_files.h"
#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

namespace {

// The error code is not looked at; what counts is that the folder exists afterwards, so one that
// was already there passes.
void MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(files::ToNative(path), ec);
    if (!files::FolderExists(path)) throw StudioError("Cannot create folder \"" + path + "\".");
}

// The source is read whole before the target is touched, so an unreadable source leaves the target
// as it was.
void CopyFileReplacing(const std::string& from, const std::string& to) {
    auto bytes = files::ReadWholeFile(from);
    if (!bytes) throw StudioError("Cannot open file \"" + from + "\".");
    if (!files::WriteFileAtomic(to, *bytes)) throw StudioError("Cannot write file \"" + to + "\".");
}

std::vector<std::string> LinesOrThrow(const std::string& path) {
    auto lines = files::ReadLines(path);
    if (!lines) throw StudioError("Cannot open file \"" + path + "\".");
    return *lines;
}

} // namespace

StudioProject::StudioProject(std::string app_dir, Prompts& prompts) : app_dir_(std::move(app_dir)), prompts_(prompts) {}

// With duplicate names the first entry in list order wins.
int StudioProject::FindScreen(const std::string& name) const {
    for (std::size_t i = 0; i < screens_.size(); ++i)
        if (files::EqualsNoCase(screens_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

std::string StudioProject::InProject(const std::string& file) const { return project_dir_ + "\\" + file; }

// A bad index makes at() throw std::out_of_range; -1 does too, since the cast turns it into a huge
// number.
std::string StudioProject::ScreenPath(int index) const {
    return InProject(screens_.at(static_cast<std::size_t>(index)).Config);
}

std::optional<std::string> StudioProject::RefuseNewProjectName(const std::string& name) const {
    if (auto bad = CheckName(name)) return bad;
    if (files::FolderExists(app_dir_ + "\\Projects\\" + name))
        return std::string("A Project with the same name already exists, please choose another name.");
    return std::nullopt;
}

void StudioProject::Create(const std::string& name) {
    if (auto bad = CheckName(name)) throw StudioError(*bad);
    const std::string dir = app_dir_ + "\\Projects\\" + name;
    MakeFolders(dir);
    MakeFolders(dir + "\\images");
    project_name_ = name;
    project_dir_ = dir;
    SaveLines(InProject("FullList.Txt"), BuiltInFullList());
    tree_.Clear();
    // The list has to be empty before LoadScreens, which would otherwise carry names and icons of
    // the project open until now over to screens with the same file name.
    screens_.clear();
    LoadScreens();
    project_loaded_ = true;
    const std::string clones = app_dir_ + "\\metadata\\clonelist.txt";
    if (files::FileExists(clones)) CopyFileReplacing(clones, InProject("clonelist.Txt"));
}

// For example, a screen "a.LIST.CFG" with a stored "A.list.cfg" named "Arcade" takes that name and
// its icon in pass 0. A screen whose file is not stored but whose name is takes only the icon, in
// pass 1. One without a match keeps what it had.
void StudioProject::AdoptStoredRecords(const std::vector<TScreenObject>& stored) {
    // A stored record belongs to the screen with the same file name (or, failing that, the same
    // name); the file's kind stands, the stored name and icon are taken.
    std::vector<bool> used(stored.size(), false);
    for (auto& screen : screens_) {
        for (int pass = 0; pass < 2; ++pass) {
            bool found = false;
            for (std::size_t k = 0; k < stored.size() && !found; ++k) {
                if (used[k]) continue;
                const bool match = pass == 0 ? files::EqualsNoCase(stored[k].Config, screen.Config)
                                             : files::EqualsNoCase(stored[k].Name, screen.Name);
                if (!match) continue;
                if (pass == 0 && !stored[k].Name.empty()) screen.Name = stored[k].Name;
                screen.Icone = stored[k].Icone;
                // A used record is skipped from here on, so two screens never share one stored
                // record.
                used[k] = found = true;
            }
            if (found) break;
        }
    }
}

// The current list serves as the stored records, so names and icons not yet saved survive the
// reload. The order afterwards is the one studio::LoadScreens gives.
void StudioProject::LoadScreens() {
    const std::vector<TScreenObject> before = screens_;
    screens_ = studio::LoadScreens(project_dir_);
    AdoptStoredRecords(before);
}

void StudioProject::Open(const std::string& name) {
    if (auto bad = CheckName(name)) throw StudioError(*bad);
    // An open that stops half-way leaves the project that was open as it was: a later save must not
    // write a half-read project over the files that made the open stop.
    const std::string old_name = project_name_;
    const std::string old_dir = project_dir_;
    const std::vector<TScreenObject> old_screens = screens_;
    const ScreenTree old_tree = tree_;
    try {
        OpenStaged(name);
    } catch (...) {
        // project_loaded_ needs no restoring: OpenStaged sets it as its last step, so a throw
        // leaves it as it was.
        project_name_ = old_name;
        project_dir_ = old_dir;
        screens_ = old_screens;
        tree_ = old_tree;
        throw;
    }
}

// Runs under Open's rollback, so it may overwrite members at once and throw at any point. The
// steps build on each other: screens from the folder, their stored names and icons, the list
// order, then the tree, whose nodes look up screens by the names settled before.
void StudioProject::OpenStaged(const std::string& name) {
    project_dir_ = app_dir_ + "\\Projects\\" + name;
    project_name_ = name;
    if (!files::FolderExists(project_dir_)) throw StudioError("Cannot open folder \"" + project_dir_ + "\".");
    screens_.clear();
    tree_.Clear();
    LoadScreens();

    // A missing record file does not stop the open: after the message the screens go on with the
    // names and icons read from the folder.
    if (auto stored = files::ReadLines(InProject("list.data"))) {
        AdoptStoredRecords(ParseRecordLines(*stored));
    } else {
        prompts_.Message("Error: The project seems corrupted. I suggest you start a new project.");
    }

    // Without "tree.sav" the folder's order and an empty tree stand. With it, "listScreens.sav"
    // must be readable too, or the open stops.
    if (files::FileExists(InProject("tree.sav"))) {
        // The list keeps the order of "listScreens.sav"; screens found in the folder that it does not
        // name follow; names without a screen file are dropped.
        const std::vector<std::string> order = LinesOrThrow(InProject("listScreens.sav"));
        std::vector<TScreenObject> ordered;
        std::vector<bool> taken(screens_.size(), false);
        // For example, screens A, B, C with the saved order C, X, A become C, A, B: X has no
        // screen, and B is appended by the loop below. Marking entries as taken lets a name that
        // occurs twice pick two different screens.
        for (const auto& entry : order) {
            for (std::size_t i = 0; i < screens_.size(); ++i) {
                if (taken[i] || !files::EqualsNoCase(screens_[i].Name, entry)) continue;
                ordered.push_back(screens_[i]);
                taken[i] = true;
                break;
            }
        }
        for (std::size_t i = 0; i < screens_.size(); ++i)
            if (!taken[i]) ordered.push_back(screens_[i]);
        screens_ = std::move(ordered);

        tree_.Build(ScreenTree::ParseTreeSav(LinesOrThrow(InProject("tree.sav"))));
        // Taken once and used by both loops below: position n is where Save put this node's record
        // in "tree.data".
        const auto order_of_nodes = tree_.InTreeOrder();
        for (auto [id, depth] : order_of_nodes) {
            TreeNode* node = tree_.Find(id);
            const int i = FindScreen(node->text);
            // A node without a screen stays in the tree with no record; Save writes a substitute
            // for it.
            if (i >= 0) {
                node->record = screens_[static_cast<std::size_t>(i)];
                node->icon = node->record->Icone;
            }
        }
        if (auto data = files::ReadLines(InProject("tree.data"))) {
            const std::vector<TScreenObject> records = ParseRecordLines(*data);
            std::vector<bool> used(records.size(), false);
            // The record at the node's own position is tried first, then the first unused one with
            // exactly the same name. With nodes A, B and records A, X, B, node 0 takes record 0;
            // node 1 meets X at 1, searches and takes record 2.
            for (std::size_t n = 0; n < order_of_nodes.size(); ++n) {
                TreeNode* node = tree_.Find(order_of_nodes[n].first);
                std::size_t k = n;
                if (k >= records.size() || used[k] || records[k].Name != node->text) {
                    // An index equal to the size stands for "no record"; the node then keeps the
                    // icon of its screen.
                    k = records.size();
                    for (std::size_t j = 0; j < records.size(); ++j)
                        if (!used[j] && records[j].Name == node->text) { k = j; break; }
                }
                if (k < records.size()) {
                    node->icon = records[k].Icone;
                    used[k] = true;
                }
            }
        } else {
            // The nodes keep the icons of their screens; the tree itself stays, so that the next
            // save does not replace "tree.sav" by an empty tree.
            prompts_.Message("Error: The project seems corrupted. Rebuild your tree.");
        }
    }

    const std::string clones = app_dir_ + "\\metadata\\clonelist.txt";
    // Only a missing clone list is filled in here, so one already in the project is kept, whereas
    // Create writes it regardless.
    if (!files::FileExists(InProject("clonelist.Txt")) && files::FileExists(clones))
        CopyFileReplacing(clones, InProject("clonelist.Txt"));
    project_loaded_ = true;
}

// The tree's records go out in InTreeOrder, the order in which OpenStaged pairs them with nodes
// again. The list order is kept in "listScreens.sav" by name alone.
void StudioProject::Save() {
    SaveLines(InProject("tree.sav"), tree_.ToTreeSav());
    std::vector<TScreenObject> nodes;
    for (auto [id, depth] : tree_.InTreeOrder()) {
        const TreeNode* node = tree_.Find(id);
        TScreenObject r;
        if (node->record) {
            r = *node->record;
        } else {
            // A node whose screen is gone still gets its record, so that records and nodes pair up.
            r.Name = node->text;
            r.Config.clear();
        }
        // The node's icon replaces the one in its screen's record, as a node can show another icon
        // than its list entry.
        r.Icone = node->icon;
        nodes.push_back(std::move(r));
    }
    SaveLines(InProject("tree.data"), RecordLines(nodes));
    std::vector<std::string> names;
    for (const auto& s : screens_) names.push_back(s.Name);
    SaveLines(InProject("listScreens.sav"), names);
    // The old lines are read before the file is rewritten, because UpdateDisplayNames works from
    // them; a missing file counts as empty.
    const std::vector<std::string> existing = files::ReadLines(InProject("configdisplaynames.txt")).value_or(std::vector<std::string>{});
    SaveLines(InProject("List.data"), RecordLines(screens_));
    SaveLines(InProject("configdisplaynames.txt"), UpdateDisplayNames(existing, screens_));
}

void StudioProject::SaveIfLoaded() {
    if (project_loaded_) Save();
}

// The tests run on the trimmed text, so a name of blanks counts as empty. Only the refusal comes
// back, so the caller trims the name itself before using it.
std::optional<std::string> StudioProject::RefuseNewScreenName(const std::string& typed) const {
    const std::string name = Trim(typed);
    if (name.empty()) return std::string("You must enter a screen name.");
    if (auto bad = CheckName(name)) return bad;
    for (const char* kind : {".LIST.CFG", ".SELECTOR.CFG", ".JUKE.CFG", ".JUKEVID.CFG"})
        if (files::FileExists(InProject(name + kind))) return std::string("A screen with this name already exists!.");
    return std::nullopt;
}

// Changes the list in memory only. The index holds until the list is reloaded or reordered.
int StudioProject::AddScreen(TScreenObject screen) {
    screen.Actif = 1;
    screens_.push_back(std::move(screen));
    return static_cast<int>(screens_.size()) - 1;
}

// A nonzero ScreenType gives a selection screen, whose list holds configurations; zero gives a
// game screen, whose kind is read from its file name.
void StudioProject::WriteStarterScreenFile(const TScreenObject& screen) const {
    const std::string path = InProject(screen.Config);
    if (files::FileExists(path)) return;
    ConfigFile file;
    const std::string lower = files::ToLowerAscii(screen.Config);
    file.Set("GLOBAL", "YES");
    file.Set("GLOBALFILE", project_dir_ + "\\NivoraGlobal.cfg");
    file.Set("CONFIGNAME", screen.Name);
    file.Set("TEMPLATEDIR", app_dir_ + "\\Projects\\Layouts\\default_list\\");
    file.Set("ROMDIR", project_dir_);
    file.Set("SNAPDIR", project_dir_ + "\\images");
    file.Set("METADATADIR", project_dir_);
    if (screen.ScreenType != 0) {
        file.Set("SNAPVIDEODIR", project_dir_ + "\\images");
        // The list file's name is the configuration's full path plus a suffix, the same
        // ".CONFLIST" that TChangeDisplayOrderDlg::Setup appends.
        file.Set("GAMELIST", path + ".CONFLIST");
        file.Set("UseGameList", "YES");
        file.Set("ROMEXTENSION", "CFG");
        file.Set("IsSelectionScreen", "YES");
        file.Set("DICTIONNARY", project_dir_ + "\\configdisplaynames.txt");
    } else {
        file.Set("GAMELIST", path + ".GAMELIST");
        file.Set("UseGameList", "NO");
        // "Films.JUKEVID.CFG" gives AVI, "Music.JUKE.CFG" gives MP3 and "Arcade.LIST.CFG" gives
        // ZIP. The closing dot in ".juke." keeps it from matching ".jukevid.".
        file.Set("ROMEXTENSION", lower.find(".jukevid.") != std::string::npos ? "AVI"
                                 : lower.find(".juke.") != std::string::npos  ? "MP3"
                                                                              : "ZIP");
        if (lower.find(".jukevid.") != std::string::npos) file.Set("Video", "YES");
        else if (lower.find(".juke.") != std::string::npos) file.Set("JukeBox", "YES");
    }
    file.Set("SNAPEXTENSION", "PNG");
    file.Set("SORTED", "NO");
    file.Set("SORTED2", "YES");
    file.Set("AVGAIDX", "-1");
    file.Set("LAYOUTORIENTATION", "1");
    file.Save(path);
}

// The refusals come before the question, so the user is asked only about a screen that can go. An
// entry without a file is dropped unasked.
bool StudioProject::DeleteScreen(int index) {
    if (index < 0 || index >= static_cast<int>(screens_.size())) {
        prompts_.Message(kNoScreenSelected);
        return false;
    }
    const TScreenObject screen = screens_[static_cast<std::size_t>(index)];
    if (tree_.TreeContains(screen.Name)) {
        prompts_.Message("This screen is used in the hierarchy, Remove it from the hierarchy before delete it.");
        return false;
    }
    const std::string path = InProject(screen.Config);
    if (files::FileExists(path)) {
        if (!prompts_.Confirm("Do you confirm deletion of screen : " + screen.Name + "  ?")) return false;
        RemoveFile(path);
    }
    // The entry goes before the reload; left in, its record could match another screen of the same
    // name and hand it the deleted screen's icon.
    screens_.erase(screens_.begin() + index);
    LoadScreens();
    SaveIfLoaded();
    return true;
}

} // namespace nivora::studio
