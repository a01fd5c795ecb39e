/*
 * Names the fields of the small records in a dialog file, where each derived record describes its
 * base first and so carries a nodeId beside its own values.
 */
#include "game/locations/dialogs/NodeReferences.h"

namespace hollyfen::DialogSystem {

void NodeReference::Describe(Fields& fields) {
    fields("nodeId", nodeId);
}

void KeyValueNodeReference::Describe(Fields& fields) {
    NodeReference::Describe(fields);
    fields("isDynamic", isDynamic);
    fields("key", key);
    fields("value", value);
}

void Reaction::Describe(Fields& fields) {
    NodeReference::Describe(fields);
    fields("playerReply", playerReply);
    fields("girlReply", girlReply);
    fields("isCorrect", isCorrect);
}

}  // namespace hollyfen::DialogSystem
