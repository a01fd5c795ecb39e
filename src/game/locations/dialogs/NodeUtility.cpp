/*
 * Follows the links between dialog nodes by matching the ids from GetReferences with the nodes'
 * own. GetRootNode finds where a dialog starts, and GetBranch narrows a list to what a node can
 * still reach. The lists share their nodes, so a result holds the same objects as the list it came
 * from.
 */
#include "game/locations/dialogs/NodeUtility.h"

#include <algorithm>

#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen::DialogSystem::NodeUtility {
namespace {

void GetNodeBranch(const std::shared_ptr<Node>& node, NodeList& unvisited, NodeList& branch) {
    if (!node) {
        return;
    }
    branch.push_back(node);
    // Done before the links are followed, so that a circle ends: Find no longer sees this node and
    // gives null. `node` must not refer to an element of `unvisited`, which changes here.
    std::erase(unvisited, node);
    for (const std::string& id : node->GetReferences()) {
        GetNodeBranch(Find(unvisited, id), unvisited, branch);
    }
}

}  // namespace

std::shared_ptr<Node> Find(const NodeList& nodes, std::string_view id) {
    const auto* found = id.empty() ? nullptr : FindBy(nodes, &Node::id, id);
    return found != nullptr ? *found : nullptr;
}

bool HasReferences(const Node& node) {
    return !node.GetReferences().empty();
}

bool IsReferenced(const Node& target, const NodeList& nodes) {
    // A node that links to itself counts as referenced, so it cannot be the root.
    return !target.id.empty() && std::ranges::any_of(nodes, [&target](const auto& node) {
        const auto ids = node->GetReferences();
        return Includes(ids, target.id);
    });
}

NodeList GetUnreferenced(const NodeList& nodes) {
    NodeList unreferenced = nodes;
    std::erase_if(unreferenced, [&nodes](const auto& node) { return IsReferenced(*node, nodes); });
    return unreferenced;
}

std::shared_ptr<Node> GetRootNode(const NodeList& nodes) {
    const NodeList roots = GetUnreferenced(nodes);
    return roots.empty() ? nullptr : roots.front();
}

// `nodes` is a copy because the walk uses it up.
NodeList GetBranch(const std::shared_ptr<Node>& start, NodeList nodes) {
    NodeList branch;
    GetNodeBranch(start, nodes, branch);
    return branch;
}

}  // namespace hollyfen::DialogSystem::NodeUtility
