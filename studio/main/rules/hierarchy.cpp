// The hierarchy commands of StudioProject and the child-screen lists (".CONFLIST") they keep.
#include <algorithm>

#include "platform/files/files.h"
#include "studio/main/rules/config_file.h"
#include "studio/main/rules/studio_project.h"

namespace nivora::studio {

namespace {

// The list's name is the whole configuration name plus the suffix: "a.cfg" gives "a.cfg.CONFLIST".
std::string ConfListOf(const std::string& config) { return config + ".CONFLIST"; }

// Accepts null, so the result of a tree lookup can be passed straight in. Only selection nodes may
// have screens added below them.
bool IsSelectionNode(const TreeNode* node) { return node && node->record && node->record->ScreenType != 0; }

} // namespace

// Adds LINE unless it is there in any case. A list that cannot be read counts as empty, so the
// first child creates the file.
void StudioProject::AddToConfList(const std::string& list_file, const std::string& line) const {
    const std::string path = InProject(list_file);
    std::vector<std::string> lines = files::ReadLines(path).value_or(std::vector<std::string>{});
    if (std::none_of(lines.begin(), lines.end(), [&](const std::string& l) { return files::EqualsNoCase(l, line); }))
        lines.push_back(line);
    SaveLines(path, lines);
}

void StudioProject::RemoveFromConfList(const std::string& list_file, const std::string& line) const {
    const std::string path = InProject(list_file);
    std::vector<std::string> lines = files::ReadLines(path).value_or(std::vector<std::string>{});
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return files::EqualsNoCase(l, line); });
    // Removes the first match only, which is enough because AddToConfList does not add a line
    // twice.
    if (it != lines.end()) lines.erase(it);
    SaveLines(path, lines);
}

// Returns the new node's id, or -1 when the screen is refused. INDEX counts in the screen list,
// SELECTED_NODE is a tree id; the two are unrelated.
int StudioProject::AddToHierarchy(int index, int selected_node) {
    if (index < 0 || index >= static_cast<int>(screens_.size())) {
        prompts_.Message(kNoScreenSelected);
        return -1;
    }
    const TScreenObject& screen = screens_[static_cast<std::size_t>(index)];
    // The first screen becomes the root whatever its type or the selection. It has no parent, so
    // no child list is written.
    if (tree_.empty()) return tree_.Add(-1, screen.Name, screen, screen.Icone);
    const TreeNode* parent = tree_.Find(selected_node);
    if (!parent) {
        prompts_.Message("You must first select a \"Selection\" screen in the Hierarchy tree\n\ror use drag and drop!");
        return -1;
    }
    if (!IsSelectionNode(parent)) return -1;
    // A selection screen may stand once in the whole tree. Other screens may appear under several
    // parents, but the test below allows them once per parent.
    if (screen.ScreenType != 0 && tree_.TreeContains(screen.Name)) {
        prompts_.Message("Selector Screen must appear only once in Tree");
        return -1;
    }
    if (tree_.NodeHasChild(selected_node, screen.Name)) return -1;
    const std::string parent_config = parent->record->Config;
    // The list file is written before the node is added, so an exception from the write leaves the
    // tree as it was.
    AddToConfList(ConfListOf(parent_config), screen.Config);
    return tree_.Add(selected_node, screen.Name, screen, screen.Icone);
}

// Takes out a leaf and keeps the files in step: its entry leaves the parent's list, and a
// selection screen's own list is deleted. Sub-trees have to be emptied from the bottom up.
bool StudioProject::RemoveFromHierarchy(int node_id) {
    const TreeNode* node = tree_.Find(node_id);
    if (!node) {
        prompts_.Message(kNoScreenSelected);
        return false;
    }
    if (!node->children.empty()) {
        prompts_.Message("You must first remove all Screens under this Selection Screen!");
        return false;
    }
    const std::string config = node->record ? node->record->Config : std::string();
    // The root has no parent, and a node without a record has no configuration name; neither has
    // an entry to remove.
    if (const TreeNode* parent = tree_.Find(node->parent); parent && parent->record && !config.empty())
        RemoveFromConfList(ConfListOf(parent->record->Config), config);
    // This must come before the tree removal, after which NODE no longer points at a live node.
    if (IsSelectionNode(node)) RemoveFile(InProject(ConfListOf(config)));
    tree_.Remove(node_id);
    // Removing the last node does not trigger a save.
    if (!tree_.empty()) SaveIfLoaded();
    return true;
}

// A negative id stands for a drop on no node. It is accepted here whatever the tree holds; Drop
// then refuses it unless the tree is empty.
bool StudioProject::AcceptsDrop(int node) const { return node < 0 || IsSelectionNode(tree_.Find(node)); }

int StudioProject::Drop(int node, int index) {
    if (node < 0) {
        if (!tree_.empty()) return -1;
        if (index < 0 || index >= static_cast<int>(screens_.size())) return -1;
        const TScreenObject& screen = screens_[static_cast<std::size_t>(index)];
        return tree_.Add(-1, screen.Name, screen, screen.Icone);
    }
    // The usual rules and messages apply to a drop on a node. The save follows even when the
    // screen was refused and the result is -1.
    const int added = AddToHierarchy(index, node);
    SaveIfLoaded();
    return added;
}

std::optional<int> StudioProject::SelectNode(int node_id) const {
    const TreeNode* node = tree_.Find(node_id);
    if (!node) return std::nullopt;
    // Node and screen are linked by name alone, so a node whose text matches no screen cannot be
    // opened.
    const int i = FindScreen(node->text);
    if (i < 0) {
        prompts_.Message("This item is not found in your config list, Project seems corrupted. Try a Repair/rebuild on the left list");
        return std::nullopt;
    }
    return i;
}

void StudioProject::ChooseIcon(int node_id, int index, int icon) {
    TreeNode* node = tree_.Find(node_id);
    if (!node) return;
    if (index < 0 || index >= static_cast<int>(screens_.size())) {
        prompts_.Message(kNoScreenSelected);
        return;
    }
    // The file is written first; if that throws, the node keeps its old icon.
    WriteConfigValueStrict(ScreenPath(index), "ICON", std::to_string(icon));
    node->icon = icon;
}

// Rebuilds the child lists on disk from the tree, which is taken as correct. The steps depend on
// their order: once step 1 is done each remaining node's name is found among the screens, so the
// later lookups index screens_ without checking for -1.
void StudioProject::Resync() {
    // 1. Nodes whose screen is gone leave with their sub-trees.
    auto order = tree_.InTreeOrder();
    // Going backwards reaches children before their parents. The lookup guards against ids that
    // have already left with a sub-tree.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (const TreeNode* node = tree_.Find(it->first); node && FindScreen(node->text) < 0) tree_.Remove(it->first);
    // 2. The child-screen lists of every selection screen go, childless ones included (they must not
    //    keep entries that no longer stand in the tree).
    order = tree_.InTreeOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // No null check is needed: the order was taken afresh after the removals, and the tree
        // does not change from here on.
        const TreeNode* node = tree_.Find(it->first);
        const TreeNode* parent = tree_.Find(node->parent);
        if (parent) {
            const int j = FindScreen(parent->text);
            // This runs once per child, so a parent with three children has its list removed three
            // times, the last two when it is already gone.
            RemoveFile(InProject(ConfListOf(screens_[static_cast<std::size_t>(j)].Config)));
        }
        // The branch above reaches lists only through children, so a selection screen without any
        // needs its own case. Its list is emptied, not deleted, and not created if absent.
        if (IsSelectionNode(node) && node->children.empty()) {
            const int i = FindScreen(node->text);
            const std::string path = InProject(ConfListOf(screens_[static_cast<std::size_t>(i)].Config));
            if (files::FileExists(path)) SaveLines(path, {});
        }
    }
    // 3. They are written again in tree order.
    for (auto [id, depth] : order) {
        const TreeNode* node = tree_.Find(id);
        const TreeNode* parent = tree_.Find(node->parent);
        // The root is in nobody's list.
        if (!parent) continue;
        const int i = FindScreen(node->text);
        const int j = FindScreen(parent->text);
        // Each call appends to the list, which step 2 removed, so the entries of one parent follow
        // the order of its nodes in the tree.
        AddToConfList(ConfListOf(screens_[static_cast<std::size_t>(j)].Config), screens_[static_cast<std::size_t>(i)].Config);
    }
    prompts_.Message("Resync Completed!");
}

} // namespace nivora::studio
