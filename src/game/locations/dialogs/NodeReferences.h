#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

// The small records that the nodes of a dialog file are made of. Each may link to a node and may carry a value.

namespace hollyfen::DialogSystem {

struct NodeReference {
    void Describe(Fields& fields);

    /// Empty links nowhere.
    std::string nodeId;
};

template <class T>
struct ValueNodeReference : NodeReference {
    void Describe(Fields& fields) {
        NodeReference::Describe(fields);
        fields("value", value);
    }

    T value{};
};

using StringNodeReference = ValueNodeReference<std::string>;
using BooleanNodeReference = ValueNodeReference<bool>;
using IntNodeReference = ValueNodeReference<int>;
using FloatNodeReference = ValueNodeReference<float>;

struct KeyValueNodeReference : NodeReference {
    void Describe(Fields& fields);

    bool isDynamic = false;
    std::string key;
    std::string value;
};

using ListStringNodeReference = std::vector<StringNodeReference>;
using ListIntNodeReference = std::vector<IntNodeReference>;
using ListKeyValueNodeReference = std::vector<KeyValueNodeReference>;

/// One answer to a question, and what she says to it. Its own link is never followed.
struct Reaction : NodeReference {
    void Describe(Fields& fields);

    // Translation keys.
    StringNodeReference playerReply;
    StringNodeReference girlReply;
    BooleanNodeReference isCorrect;
};

}  // namespace hollyfen::DialogSystem
