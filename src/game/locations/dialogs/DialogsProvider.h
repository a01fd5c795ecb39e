#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/locations/dialogs/DialogNodes.h"

namespace hollyfen::DialogSystem {

/// A place in a dialog: a node, and the nodes that later steps may reach.
struct NodeWrapper {
    /// The root of a dialog file, with all its nodes. Raises JsonError.
    static NodeWrapper GetStartNode(std::string_view config);

    /// The place of that id, or the first one after it that is no action. The actions on the way are run.
    NodeWrapper GetNextNode(std::string_view nodeId) const;

    /// Null past the end.
    std::shared_ptr<Node> node;
    NodeList list;
};

/// Walks a dialog from question to question. Each step gives null when the dialog is over.
class DialogsProvider {
public:
    /// Starts on the text of a dialog file. Raises JsonError.
    DialogNode* Initialize(std::string_view config);
    DialogNode* GetNext();
    DialogNode* GetDialogNode() const;

    /// The nodes still ahead, the current one included; -1 before a file has been read.
    int NodesCount() const { return _current ? static_cast<int>(_current->list.size()) : -1; }

private:
    std::optional<NodeWrapper> _current;
};

}  // namespace hollyfen::DialogSystem
