/*
 * Ties the class names that dialog files use to the node types, and tells the record code which
 * fields each type has. Each derived Describe begins with its base's, so every node reads a title
 * and an id, and every action its link too.
 */
#include "game/locations/dialogs/DialogNodes.h"

#include "core/Log.h"
#include "core/math/Random.h"

namespace hollyfen::DialogSystem {
namespace {

// These strings have to match the "$type" values in the dialog files, whatever the C++ types are
// called. ActionNode has no entry because it is abstract and cannot be created.
const ClassEntry taggedClasses[] = {
    TaggedClass<Node>("GameCore.DialogSystem.Nodes.Node"),
    TaggedClass<AnswerActionNode>("GameCore.DialogSystem.Nodes.AnswerActionNode"),
    TaggedClass<DialogReplyNode>("GameCore.DialogSystem.Nodes.DialogReplyNode"),
    TaggedClass<DialogMultipleRepliesNode>("GameCore.DialogSystem.Nodes.DialogMultipleRepliesNode"),
    TaggedClass<DialogNode>("Dialogs.DialogNode"),
};

}  // namespace

Node::Node() : id(Random::Guid()) {}

void Node::Describe(Fields& fields) {
    fields("title", title);
    fields("id", id);
}

void ActionNode::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("nodeReference", nodeReference);
}

void AnswerActionNode::Describe(Fields& fields) {
    ActionNode::Describe(fields);
    fields("replica", replica);
    fields("paramsList", paramsList);
}

void AnswerActionNode::Invoke() const {
    Log::Info("Invoke");
}

void DialogReplyNode::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("answer", answer);
}

void DialogMultipleRepliesNode::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("replica", replica);
    fields("answers", answers);
}

// One id for each answer, in their order, which is also the order in which GetBranch goes down
// them. Empty ids stay in, and Find gives null for those.
std::vector<std::string> DialogMultipleRepliesNode::GetReferences() const {
    std::vector<std::string> ids;
    for (const StringNodeReference& answer : answers) {
        ids.push_back(answer.nodeId);
    }
    return ids;
}

void DialogNode::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("question", question);
    fields("reactions", reactions);
    fields("nodeReference", nodeReference);
}

}  // namespace hollyfen::DialogSystem
