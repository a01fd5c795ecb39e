/*
 * Collects the records of a save stream in one buffer per depth and joins the buffers at the end.
 * WriteObject leaves a reference at the current depth and goes one deeper for the contents, so
 * objects of equal depth line up in the same buffer. Class headers are only marked on the way.
 * Finish must come last and once: it writes them in the final order and moves the stream out.
 */
#include "core/savestream/StreamOutput.h"

#include <ranges>
#include <utility>

namespace hollyfen {
namespace {

using StreamFormat::Declared;
using StreamFormat::RecordType;

constexpr std::int32_t RootId = 1;
constexpr std::int32_t NoHeaders = -1;
/// A late save fits, and so is not copied again and again as it grows.
constexpr std::size_t UsualStreamSize = std::size_t{96} * 1024;

}  // namespace

// The root gets 1, and counting then goes on after the number of the last named library, which
// must therefore be the highest.
std::int32_t StreamOutput::NewId() {
    // Libraries and objects draw on the same ids.
    _lastId = _lastId == RootId ? static_cast<std::int32_t>(StreamTypes::NamedLibraries.back()) : _lastId;
    return ++_lastId;
}

void StreamOutput::BeginObject() {
    const std::int32_t id = NewId();
    if (id != RootId) {
        WriteReference(id);
    }
    // A level is added at the first visit to a depth and kept afterwards. Adding one may move the
    // others, so no reference to a level may be held across this call.
    if (++_depth == _levels.size()) {
        _levels.emplace_back();
    }
    _levels[_depth].objectId = id;
    _levels[_depth].objectHasBegun = false;
}

void StreamOutput::BeginInstance(Class& type) {
    Level& level = _levels[_depth];
    // A value inside another object is never referred to, which a negative id tells the reader.
    const std::int32_t id = std::exchange(level.objectHasBegun, true) ? -NewId() : level.objectId;
    // The offset is where the header belongs; the bytes put next are the instance's members.
    level.instances.push_back({&type, id, static_cast<std::uint32_t>(level.bytes.size())});
}

void StreamOutput::BeginArray(const StreamType& itemType, std::size_t count) {
    const RecordType record = itemType.declared == Declared::Primitive ? RecordType::PrimitiveArray
                              : itemType.declared == Declared::String  ? RecordType::StringArray
                              : itemType.declared == Declared::Object  ? RecordType::ObjectArray
                                                                       : RecordType::Array;
    // An instance that follows counts as lying inside the array, and gets a negative id of its
    // own.
    _levels[_depth].objectHasBegun = true;
    Put(record);
    Put(ObjectId());
    if (record == RecordType::Array) {
        constexpr std::int32_t Rank = 1;
        Put(itemType.name.ends_with("[]") ? StreamFormat::ArrayShape::Jagged : StreamFormat::ArrayShape::Single);
        Put(Rank);
    }
    Put(static_cast<std::int32_t>(count));
    if (record == RecordType::Array) {
        Put(itemType.declared);
    }
    // For a primitive array this is the code of its items; texts and plain objects need nothing
    // here.
    PutTypeDetails(itemType);
}

void StreamOutput::WriteString(std::string_view text) {
    Put(RecordType::String);
    Put(NewId());
    PutText(text);
}

void StreamOutput::WriteReference(std::int32_t id) {
    Put(RecordType::Reference);
    Put(id);
}

void StreamOutput::PutText(std::string_view text) {
    std::size_t length = text.size();
    // 300 is written as AC 02: its low seven bits with the top bit set, then the remaining 2.
    for (; length >= 0x80; length >>= 7) {
        Put(static_cast<std::uint8_t>(length | 0x80));
    }
    Put(static_cast<std::uint8_t>(length));
    _levels[_depth].bytes += text;
}

void StreamOutput::PutTypeDetails(const StreamType& type) {
    if (type.declared == Declared::Primitive || type.declared == Declared::PrimitiveArray) {
        Put(type.primitive);
    } else if (type.declared == Declared::SystemClass || type.declared == Declared::Class) {
        PutText(type.name);
    }
    if (type.declared == Declared::Class) {
        Put(type.library);
    }
}

void StreamOutput::PutInstanceHeader(const InstanceMark& instance) {
    Class& type = *instance.type;
    // Right only when called in the stream's final order. The id is kept in the class, so a class
    // description serves a single stream.
    if (type.firstInstance != 0) {
        Put(RecordType::ClassWithId);
        Put(instance.id);
        Put(type.firstInstance);
        return;
    }
    type.firstInstance = instance.id;
    const bool hasLibrary = type.type.library != StreamLibrary::Standard;
    Put(hasLibrary ? RecordType::ClassWithTypes : RecordType::SystemClassWithTypes);
    Put(instance.id);
    PutText(type.type.name);
    Put(static_cast<std::int32_t>(type.members.size()));
    for (const Member& member : type.members) {
        PutText(member.name);
    }
    // Kinds and details go in separate passes, because a reader takes all the kinds before the
    // first detail.
    for (const Member& member : type.members) {
        Put(member.type.declared);
    }
    for (const Member& member : type.members) {
        PutTypeDetails(member.type);
    }
    if (hasLibrary) {
        Put(type.type.library);
    }
}

// Must be called outside WriteObject: at depth 0, Put adds to the buffer that is returned.
std::string StreamOutput::Finish() {
    std::string& stream = _levels.front().bytes;
    stream.reserve(UsualStreamSize);
    Put(RecordType::Header);
    for (const std::int32_t number : {RootId, NoHeaders, StreamFormat::MajorVersion, StreamFormat::MinorVersion}) {
        Put(number);
    }
    for (const StreamLibrary library : StreamTypes::NamedLibraries) {
        Put(RecordType::Library);
        Put(library);
        PutText(StreamTypes::LibraryName(library));
    }
    for (const Level& level : _levels | std::views::drop(1)) {
        std::size_t copied = 0;
        // Copies the bytes between the marks and puts a header at each. With marks at 0 and 40 in
        // 100 bytes, the order is header, 40 bytes, header, 60 bytes.
        for (const InstanceMark& instance : level.instances) {
            stream.append(level.bytes, copied, instance.offset - copied);
            copied = instance.offset;
            PutInstanceHeader(instance);
        }
        stream.append(level.bytes, copied);
    }
    Put(RecordType::End);
    return std::move(stream);
}

}  // namespace hollyfen
