#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "core/savestream/StreamFormat.h"

namespace hollyfen {

/// A member or an array item: a primitive, the id of an object, or nothing.
struct StreamValue {
    StreamFormat::Primitive primitive = StreamFormat::Primitive::None;
    /// The primitive's bytes, or the object's id, where 0 is nothing.
    std::uint64_t bits = 0;

    bool IsNull() const { return primitive == StreamFormat::Primitive::None && bits == 0; }
};

/// What a stream says about a member's or an item's type.
struct StreamDeclaration {
    StreamFormat::Declared kind = StreamFormat::Declared::Object;
    StreamFormat::Primitive primitive = StreamFormat::Primitive::None;
    std::string_view className;
};

struct StreamClass {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<StreamDeclaration> memberTypes;
};

struct StreamObject {
    enum class Kind { Instance, String, Array };

    Kind kind = Kind::Instance;
    const StreamClass* instanceOf = nullptr;
    std::string_view text;
    StreamDeclaration itemType;
    /// An instance's members or an array's items.
    std::vector<StreamValue> values;
};

/// A save stream taken apart into plain objects, before any of them means something to the game. The bytes may be
/// hostile: time and memory stay proportional to their length, and any breach raises SaveStreamError.
class StreamGraph {
public:
    /// The graph points into `bytes`.
    explicit StreamGraph(std::string_view bytes);
    StreamGraph(const StreamGraph&) = delete;
    StreamGraph& operator=(const StreamGraph&) = delete;

    StreamValue Root() const { return _root; }
    /// The object that a value refers to. Raises for a primitive, for nothing, and for an id that the stream lacks.
    const StreamObject& Resolve(StreamValue value) const;

private:
    class Parser;

    StreamValue _root;
    std::deque<StreamClass> _classes;
    std::map<std::uint64_t, StreamObject> _objects;
};

}  // namespace hollyfen
