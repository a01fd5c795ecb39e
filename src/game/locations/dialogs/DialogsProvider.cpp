/*
 * Reads a dialog from JSON and steps through it from question to question. The provider holds one
 * NodeWrapper, and each step replaces it with one whose list has only the nodes that can be
 * reached from the new place. Before Initialize there is no place, and GetNext gives null.
 */
#include "game/locations/dialogs/DialogsProvider.h"

#include "core/Log.h"
#include "core/records/Json.h"
#include "game/locations/dialogs/NodeUtility.h"

namespace hollyfen::DialogSystem {

NodeWrapper NodeWrapper::GetStartNode(std::string_view config) {
    auto nodes = FromJson<NodeList>(config, ClassTags::Honour);
    // The link searches dereference each entry without a check, so nulls have to go before
    // GetRootNode.
    std::erase(nodes, nullptr);
    return {NodeUtility::GetRootNode(nodes), nodes};
}

NodeWrapper NodeWrapper::GetNextNode(std::string_view nodeId) const {
    // A chain with more steps than there are nodes goes round in a circle.
    for (std::size_t step = 0; step <= list.size(); ++step) {
        const auto next = NodeUtility::Find(list, nodeId);
        const auto* action = dynamic_cast<const ActionNode*>(next.get());
        // An empty or unknown id ends here too: the cast of null is null, and the result is a null
        // node with an empty list.
        if (action == nullptr) {
            return {next, NodeUtility::GetBranch(next, list)};
        }
        action->Invoke();
        // The view points into a node that `list` keeps alive, so it stays valid after `next` is
        // gone.
        nodeId = action->nodeReference.nodeId;
    }
    Log::Error("[NodeWrapper][GetNextNode] The actions at {} never reach a question", nodeId);
    return {};
}

DialogNode* DialogsProvider::Initialize(std::string_view config) {
    _current = NodeWrapper::GetStartNode(config);
    return GetDialogNode();
}

DialogNode* DialogsProvider::GetNext() {
    if (const DialogNode* question = GetDialogNode()) {
        _current = _current->GetNextNode(question->nodeReference.nodeId);
    }
    return GetDialogNode();
}

DialogNode* DialogsProvider::GetDialogNode() const {
    // A node of another kind, such as a reply node, gives null as well and so counts as the end.
    return _current ? dynamic_cast<DialogNode*>(_current->node.get()) : nullptr;
}

}  // namespace hollyfen::DialogSystem
