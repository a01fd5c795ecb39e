#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/savestream/StreamTypes.h"

namespace hollyfen {

/// Lays the records of a save stream out as bytes.
///
/// The format wants objects one after another, joined by references, while the game's records are visited from the
/// outside in. Only one object is ever open at each depth, so every depth is collected apart, and they are strung
/// together at the end.
class StreamOutput {
public:
    struct Member {
        std::string name;
        StreamType type;
    };

    /// A class is spelled out at its first instance in the stream; later ones name that instance.
    struct Class {
        StreamType type;
        std::vector<Member> members;
        std::int32_t firstInstance = 0;
    };

    StreamOutput() = default;
    StreamOutput(const StreamOutput&) = delete;
    StreamOutput& operator=(const StreamOutput&) = delete;

    /// Refers to a new object from the current place, and makes `writeContents` write that object. The first is the
    /// stream's root.
    template <std::invocable Callback>
    void WriteObject(Callback writeContents) {
        BeginObject();
        writeContents();
        --_depth;
    }

    /// The id of the object being written.
    std::int32_t ObjectId() const { return _levels[_depth].objectId; }

    /// Each begins the current object, or a value that lies inside it. The class must last until `Finish`.
    void BeginInstance(Class& type);
    void BeginArray(const StreamType& itemType, std::size_t count);

    void WriteString(std::string_view text);
    void WriteReference(std::int32_t id);
    void WriteNull() { Put(StreamFormat::RecordType::Null); }

    /// A number or a code, as it is.
    template <class T>
    void Put(T value) {
        _levels[_depth].bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    std::string Finish();

private:
    struct InstanceMark {
        Class* type;
        std::int32_t id;
        std::uint32_t offset;
    };

    struct Level {
        std::string bytes;
        /// Which instance of a class comes first is known only at the end, so their headers are left out until then.
        std::vector<InstanceMark> instances;
        std::int32_t objectId = 0;
        bool objectHasBegun = false;
    };

    void BeginObject();
    std::int32_t NewId();
    void PutText(std::string_view text);
    void PutTypeDetails(const StreamType& type);
    void PutInstanceHeader(const InstanceMark& instance);

    /// The first stands for the stream itself.
    std::vector<Level> _levels = std::vector<Level>(1);
    std::size_t _depth = 0;
    std::int32_t _lastId = 0;
};

}  // namespace hollyfen
