// The hierarchy of a project: a tree of nodes, each showing a screen's name and holding a copy of
// that screen's record taken when the node was added (the copy does not follow later changes).
// Nodes are kept by id; children keep their order. Tree order is depth first: a node, its children in
// order, then its next sibling.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "studio/main/rules/screen_object.h"

namespace nivora::studio {

struct TreeNode {
    int id = 0;
    int parent = -1;
    std::vector<int> children{};
    std::string text{};
    std::optional<TScreenObject> record{};
    int icon = 0;
};

struct TreeLine {
    int depth = 0;
    std::string text{};
};

class ScreenTree {
  public:
    bool empty() const { return roots_.empty(); }
    void Clear();
    // Adds a node under PARENT (-1: a new root, after the others) and gives its id.
    int Add(int parent, std::string text, std::optional<TScreenObject> record, int icon);
    // Removes NODE with its sub-tree.
    void Remove(int node);
    const TreeNode* Find(int node) const;
    TreeNode* Find(int node);
    // The first root's id, or -1.
    int Root() const { return roots_.empty() ? -1 : roots_.front(); }
    const std::vector<int>& roots() const { return roots_; }
    // Every node id in tree order, with its depth.
    std::vector<std::pair<int, int>> InTreeOrder() const;
    // Some node's text equals TEXT exactly.
    bool TreeContains(const std::string& text) const;
    // NODE has a direct child whose text equals TEXT exactly.
    bool NodeHasChild(int node, const std::string& text) const;

    // "tree.sav": a line per node, as many tabs as its depth, then its text.
    std::vector<std::string> ToTreeSav() const;
    // Reads "tree.sav" lines: each leading tab or blank counts one level. Throws StudioError for a line
    // more than one level deeper than the one before it, or a first line that is not a root.
    static std::vector<TreeLine> ParseTreeSav(const std::vector<std::string>& lines);
    // Replaces the tree by LINES (as ParseTreeSav gives them); the nodes get no record.
    void Build(const std::vector<TreeLine>& lines);

  private:
    void Collect(int node, int depth, std::vector<std::pair<int, int>>& out) const;
    std::map<int, TreeNode> nodes_;
    std::vector<int> roots_;
    int next_id_ = 1;
};

} // namespace nivora::studio
