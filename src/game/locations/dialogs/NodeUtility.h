#pragma once

#include <memory>
#include <string_view>

#include "game/locations/dialogs/DialogNodes.h"

/// Questions about the links of a dialog's nodes.
namespace hollyfen::DialogSystem::NodeUtility {

/// The first node of that id. Null when there is none, and for the empty id.
std::shared_ptr<Node> Find(const NodeList& nodes, std::string_view id);

bool HasReferences(const Node& node);
/// Whether any of the nodes links to the target.
bool IsReferenced(const Node& target, const NodeList& nodes);
NodeList GetUnreferenced(const NodeList& nodes);
/// The first node that nothing links to, or null.
std::shared_ptr<Node> GetRootNode(const NodeList& nodes);

/// The start and all that can be reached from it, each once, depth first.
NodeList GetBranch(const std::shared_ptr<Node>& start, NodeList nodes);

}  // namespace hollyfen::DialogSystem::NodeUtility
