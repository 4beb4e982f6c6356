/*
 * Keeps a hierarchy of named nodes in a map from id to node, with the parent and child links
 * stored as ids, and converts it to and from indented text lines. A node is recorded twice, in the
 * map and in its parent's child list or the root list, so Add and Remove change both places.
 * Loading takes two steps: ParseTreeSav checks the levels without touching a tree, then Build
 * replaces the nodes and relies on those depths.
 */
#include "studio/main/rules/screen_tree.h"

#include <algorithm>

#include "studio/main/rules/studio_error.h"

namespace nivora::studio {

// The id counter keeps running, so an id held from before the clear finds nothing instead of some
// new node.
void ScreenTree::Clear() {
    nodes_.clear();
    roots_.clear();
}

int ScreenTree::Add(int parent, std::string text, std::optional<TScreenObject> record, int icon) {
    const int id = next_id_++;
    TreeNode node;
    node.id = id;
    node.parent = parent;
    node.text = std::move(text);
    node.record = std::move(record);
    node.icon = icon;
    if (parent < 0) {
        node.parent = -1;
        roots_.push_back(id);
    } else {
        // An unknown parent makes at() throw here, before the new node is stored.
        nodes_.at(parent).children.push_back(id);
    }
    nodes_.emplace(id, std::move(node));
    return id;
}

void ScreenTree::Remove(int node) {
    auto it = nodes_.find(node);
    if (it == nodes_.end()) return;
    // Works on a copy because each nested Remove erases its id from this node's own child list,
    // which would upset a loop over that list.
    const std::vector<int> children = it->second.children;
    for (int child : children) Remove(child);
    it = nodes_.find(node);
    const int parent = it->second.parent;
    auto& siblings = parent < 0 ? roots_ : nodes_.at(parent).children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
    nodes_.erase(it);
}

const TreeNode* ScreenTree::Find(int node) const {
    auto it = nodes_.find(node);
    return it == nodes_.end() ? nullptr : &it->second;
}

TreeNode* ScreenTree::Find(int node) {
    auto it = nodes_.find(node);
    return it == nodes_.end() ? nullptr : &it->second;
}

void ScreenTree::Collect(int node, int depth, std::vector<std::pair<int, int>>& out) const {
    out.emplace_back(node, depth);
    for (int child : nodes_.at(node).children) Collect(child, depth + 1, out);
}

std::vector<std::pair<int, int>> ScreenTree::InTreeOrder() const {
    std::vector<std::pair<int, int>> out;
    for (int root : roots_) Collect(root, 0, out);
    return out;
}

bool ScreenTree::TreeContains(const std::string& text) const {
    return std::any_of(nodes_.begin(), nodes_.end(), [&](const auto& kv) { return kv.second.text == text; });
}

bool ScreenTree::NodeHasChild(int node, const std::string& text) const {
    const TreeNode* n = Find(node);
    if (!n) return false;
    return std::any_of(n->children.begin(), n->children.end(), [&](int c) { return nodes_.at(c).text == text; });
}

std::vector<std::string> ScreenTree::ToTreeSav() const {
    std::vector<std::string> out;
    for (auto [id, depth] : InTreeOrder()) out.push_back(std::string(static_cast<std::size_t>(depth), '\t') + nodes_.at(id).text);
    return out;
}

std::vector<TreeLine> ScreenTree::ParseTreeSav(const std::vector<std::string>& lines) {
    std::vector<TreeLine> out;
    int previous = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const auto text_at = line.find_first_not_of("\t ");
        // A line of nothing but tabs and blanks takes its whole length as depth and gets an empty
        // text; an empty line is a root with no text.
        const int depth = static_cast<int>(text_at == std::string::npos ? line.size() : text_at);
        // Starting from -1 forces the first line to depth 0. After depth 1, a 2 is accepted and a
        // 3 throws; going back up by several levels is fine.
        if (depth > previous + 1)
            throw StudioError("Invalid tree file: line " + std::to_string(i + 1) + " has an invalid level.");
        out.push_back({depth, text_at == std::string::npos ? std::string() : line.substr(text_at)});
        previous = depth;
    }
    return out;
}

void ScreenTree::Build(const std::vector<TreeLine>& lines) {
    Clear();
    std::vector<int> last_at_depth;
    for (const auto& line : lines) {
        const int parent = line.depth == 0 ? -1 : last_at_depth.at(static_cast<std::size_t>(line.depth - 1));
        const int id = Add(parent, line.text, std::nullopt, 0);
        // Cuts off deeper entries left by an earlier branch. After depths 0, 1, 2, 1 two ids
        // remain, so a following depth 2 goes under the second depth 1 node.
        last_at_depth.resize(static_cast<std::size_t>(line.depth) + 1);
        last_at_depth[static_cast<std::size_t>(line.depth)] = id;
    }
}

} // namespace nivora::studio
