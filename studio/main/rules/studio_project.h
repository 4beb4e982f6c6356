// The open project of the studio: its folder, its screens in list order, its hierarchy, and the
// commands that create, open, save and change them. Paths are Windows-form text joined with "\"
// (the program folder AppDir may be a native folder); platform/files resolves them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "studio/main/rules/prompts.h"
#include "studio/main/rules/screen_object.h"
#include "studio/main/rules/screen_tree.h"

namespace nivora::studio {

class StudioProject {
  public:
    StudioProject(std::string app_dir, Prompts& prompts);

    const std::string& AppDir() const { return app_dir_; }
    const std::string& ProjectName() const { return project_name_; }
    const std::string& ProjectDir() const { return project_dir_; }
    bool ProjectLoaded() const { return project_loaded_; }
    Prompts& prompts() const { return prompts_; }

    // The screen list: one record per entry, in list order.
    const std::vector<TScreenObject>& Screens() const { return screens_; }
    std::vector<TScreenObject>& Screens() { return screens_; }
    const ScreenTree& Tree() const { return tree_; }
    ScreenTree& Tree() { return tree_; }
    // The list entry whose name equals NAME (ignoring case), or -1.
    int FindScreen(const std::string& name) const;
    // Project folder, "\" and FILE.
    std::string InProject(const std::string& file) const;
    // The full path of entry INDEX's configuration file.
    std::string ScreenPath(int index) const;

    // --- projects ---
    // The refusal of a new project's name (bad characters, or a folder of that name exists), or nullopt.
    std::optional<std::string> RefuseNewProjectName(const std::string& name) const;
    // Creates the project folder NAME under "Projects" and makes it the open project.
    void Create(const std::string& name);
    // Opens the project folder NAME under "Projects". Throws StudioError where the open stops.
    void Open(const std::string& name);
    // Writes tree.sav, tree.data, listScreens.sav, List.data and configdisplaynames.txt.
    void Save();
    // Saves when a project is loaded.
    void SaveIfLoaded();
    // Rebuilds the screen list from the project folder's files (icons kept for screens still there).
    void LoadScreens();

    // --- screens ---
    // The refusal of the new-screen dialog's OK: an empty name, a name that cannot name a file, or
    // a screen of any of the four kinds with that name.
    std::optional<std::string> RefuseNewScreenName(const std::string& typed) const;
    // Appends SCREEN to the list (marked in use) and gives its index.
    int AddScreen(TScreenObject screen);
    // Writes a first configuration file for a new screen (what the screen's property dialog writes
    // when it is left with its defaults). Keeps an existing file.
    void WriteStarterScreenFile(const TScreenObject& screen) const;
    // "Delete Screen" on entry INDEX; false when refused or cancelled.
    bool DeleteScreen(int index);

    // --- hierarchy ---
    // Adds list entry INDEX under SELECTED_NODE (the root when the tree is empty); the new node or -1.
    int AddToHierarchy(int index, int selected_node);
    // "Remove From Hierarchy" of NODE; false when refused.
    bool RemoveFromHierarchy(int node);
    // The drag test: empty space (-1) or a selection-screen node.
    bool AcceptsDrop(int node) const;
    // A drop of list entry INDEX onto NODE (-1: empty space); the new node or -1.
    int Drop(int node, int index);
    // A node was selected: its list entry, or nullopt with the corruption message.
    std::optional<int> SelectNode(int node) const;
    // Icon choice ICON for NODE with list entry INDEX selected (-1: none).
    void ChooseIcon(int node, int index, int icon);
    // "Resync Tree".
    void Resync();
    void AddToConfList(const std::string& list_file, const std::string& line) const;
    void RemoveFromConfList(const std::string& list_file, const std::string& line) const;

  private:
    void OpenStaged(const std::string& name);
    void AdoptStoredRecords(const std::vector<TScreenObject>& stored);
    std::string app_dir_;
    Prompts& prompts_;
    std::string project_name_;
    std::string project_dir_;
    bool project_loaded_ = false;
    std::vector<TScreenObject> screens_;
    ScreenTree tree_;
};

inline constexpr const char* kNoScreenSelected = "No Screen Selected!";

} // namespace nivora::studio
