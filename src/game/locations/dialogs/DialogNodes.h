#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/locations/dialogs/NodeReferences.h"

// A dialog file is a JSON array of these nodes, each naming its class in "$type".

namespace hollyfen::DialogSystem {

struct Node : Record {
    /// Until a file says otherwise, the node has an id that nothing links to.
    Node();

    void Describe(Fields& fields) override;

    /// The ids that the node links to, as they stand: empty and repeated ones too.
    virtual std::vector<std::string> GetReferences() const { return {}; }

    /// A label for whoever writes the dialog.
    std::string title = "Node";
    std::string id;
};

using NodeList = std::vector<std::shared_ptr<Node>>;

/// Does something on the way from one question to the next.
struct ActionNode : Node {
    void Describe(Fields& fields) override;
    std::vector<std::string> GetReferences() const override { return {nodeReference.nodeId}; }

    virtual void Invoke() const = 0;

    NodeReference nodeReference;
};

struct AnswerActionNode final : ActionNode {
    void Describe(Fields& fields) override;
    void Invoke() const override;

    StringNodeReference replica;
    ListKeyValueNodeReference paramsList;
};

struct DialogReplyNode final : Node {
    void Describe(Fields& fields) override;
    std::vector<std::string> GetReferences() const override { return {answer.nodeId}; }

    StringNodeReference answer;
};

struct DialogMultipleRepliesNode final : Node {
    void Describe(Fields& fields) override;
    std::vector<std::string> GetReferences() const override;

    StringNodeReference replica;
    ListStringNodeReference answers;
};

/// A question of hers with its answers: the only kind of node that the dialog window shows.
struct DialogNode final : Node {
    void Describe(Fields& fields) override;
    std::vector<std::string> GetReferences() const override { return {nodeReference.nodeId}; }

    /// A translation key.
    StringNodeReference question;
    std::vector<Reaction> reactions;
    /// What follows, whichever answer is given.
    NodeReference nodeReference;
};

}  // namespace hollyfen::DialogSystem
