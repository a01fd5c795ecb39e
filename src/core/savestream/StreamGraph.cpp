/*
 * Takes the bytes of a save stream apart in one forward pass and files every string, array and
 * class instance under its id. The parser lives just for the constructor call: it reads the
 * header, then one record after another until the end record, and fills the graph's root, classes
 * and objects. An object that lies inside another is filed the same way, and its holder keeps the
 * id alone. References are not checked while parsing, since they may point forward; Resolve looks
 * them up later.
 */
#include "core/savestream/StreamGraph.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

namespace hollyfen {
namespace {

using StreamFormat::ArrayShape;
using StreamFormat::Declared;
using StreamFormat::Primitive;
using StreamFormat::RecordType;

// Objects that lie inside one another are read by recursion, so this bounds the call stack.
constexpr int MaxNesting = 32;
/// A list's spare capacity is a run of nulls that takes a few bytes however long it is, so it needs its own limit.
constexpr std::size_t SpareNullsAllowed = 1 << 16;
// Seven bits of the length per byte make at most 35 bits, which the 64-bit sum holds without
// overflow.
constexpr int MaxLengthBytes = 5;

}  // namespace

class StreamGraph::Parser {
public:
    Parser(StreamGraph& graph, std::string_view bytes)
        : _graph(graph), _rest(bytes), _size(bytes.size()), _nullsLeft(SpareNullsAllowed + bytes.size()) {}

    void ReadStream() {
        Require(Read<RecordType>() == RecordType::Header, "no stream header");
        _graph._root = ReadId();
        Read<std::int32_t>();
        Require(Read<std::int32_t>() == StreamFormat::MajorVersion, "unknown format version");
        Require(Read<std::int32_t>() == StreamFormat::MinorVersion, "unknown format version");
        for (RecordType record = NextRecord(); record != RecordType::End; record = NextRecord()) {
            ReadObject(record);
        }
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        // The position is where reading stopped, so the bytes at fault usually lie just before it.
        throw SaveStreamError(fmt::format("{} at byte {}", problem, _size - _rest.size()));
    }

    void Require(bool condition, std::string_view problem) const {
        if (!condition) {
            Fail(problem);
        }
    }

    // All reading goes through here, which makes this the one bounds check. The result is a view
    // into the input, not a copy.
    std::string_view Take(std::size_t count) {
        Require(count <= _rest.size(), "the stream ends early");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Read() {
        T value;
        // Numbers in the stream are not aligned, hence the copy. An enum read this way can hold a
        // code without a name, so its users have to refuse unknown ones.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t ReadCount() {
        const auto count = Read<std::int32_t>();
        Require(count >= 0, "negative count");
        return static_cast<std::size_t>(count);
    }

    // Ids are taken as unsigned, so a negative one is a key like any other: -5 becomes 4294967291.
    // The primitive stays None, which marks the value as an object's id.
    StreamValue ReadId() {
        const StreamValue id{.bits = Read<std::uint32_t>()};
        Require(!id.IsNull(), "object id 0");
        return id;
    }

    // The length comes first, seven bits per byte from the lowest up, and a byte below 0x80 ends
    // it. AC 02 gives 44 + (2 << 7) = 300.
    std::string_view ReadText() {
        std::uint64_t length = 0;
        for (int i = 0; i < MaxLengthBytes; ++i) {
            const auto byte = Read<std::uint8_t>();
            length |= std::uint64_t{byte & 0x7FU} << (7 * i);
            if (byte < 0x80) {
                // Where size_t has 32 bits, a longer length would be cut to a small one. Capped at
                // one more than the whole stream, it still fails in Take.
                return Take(static_cast<std::size_t>(std::min<std::uint64_t>(length, _size + 1)));
            }
        }
        Fail("bad text length");
    }

    /// Library names and versions mean nothing to the game.
    RecordType NextRecord() {
        auto record = Read<RecordType>();
        for (; record == RecordType::Library; record = Read<RecordType>()) {
            Read<std::int32_t>();
            ReadText();
        }
        return record;
    }

    // Smaller types are widened with zeros: an Int32 of -1 is kept as 0xFFFFFFFF. Whoever uses the
    // bits must narrow them first to get the sign back.
    StreamValue ReadPrimitive(Primitive primitive) {
        switch (primitive) {
            case Primitive::Boolean:
            case Primitive::Byte:
            case Primitive::SByte:
                return {primitive, Read<std::uint8_t>()};
            case Primitive::Int16:
            case Primitive::UInt16:
                return {primitive, Read<std::uint16_t>()};
            case Primitive::Int32:
            case Primitive::UInt32:
            case Primitive::Single:
                return {primitive, Read<std::uint32_t>()};
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::Double:
            case Primitive::TimeSpan:
            case Primitive::DateTime:
                return {primitive, Read<std::uint64_t>()};
            // No record holds the next two, but an unknown member might.
            case Primitive::Char:
                // The leading ones of the first UTF-8 byte tell the character's length: E2 has
                // three, so two more bytes are skipped. An ASCII byte has none, and the -1 is
                // raised to 0.
                Take(static_cast<std::size_t>(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0)));
                return {primitive};
            case Primitive::Decimal:
                ReadText();
                return {primitive};
            case Primitive::None:
                break;
        }
        Fail("unknown primitive type");
    }

    // The caller reads the kind, because a class lists the kinds of all its members before the
    // details of the first.
    StreamDeclaration ReadDeclaration(Declared kind) {
        Require(kind <= Declared::PrimitiveArray, "unknown member type");
        StreamDeclaration declaration{.kind = kind, .className = {}};
        if (kind == Declared::Primitive || kind == Declared::PrimitiveArray) {
            declaration.primitive = Read<Primitive>();
        } else if (kind == Declared::SystemClass || kind == Declared::Class) {
            declaration.className = ReadText();
        }
        if (kind == Declared::Class) {
            Read<std::int32_t>();
        }
        return declaration;
    }

    const StreamClass& ReadClass(bool hasLibrary) {
        // A deque does not move its elements as it grows at the end, so the instances can point at
        // their classes.
        StreamClass& type = _graph._classes.emplace_back();
        type.name = ReadText();
        const std::size_t count = ReadCount();
        // Nothing is reserved for the count. Each name takes at least one byte, so a count that is
        // too large runs into the end of the stream.
        while (type.memberNames.size() < count) {
            type.memberNames.push_back(ReadText());
        }
        for (const char kind : Take(count)) {
            type.memberTypes.push_back(ReadDeclaration(static_cast<Declared>(kind)));
        }
        if (hasLibrary) {
            Read<std::int32_t>();
        }
        return type;
    }

    // A class is named by the id of an earlier instance. That one may still be open, as its class
    // is set before its members are read; an instance that names itself has no class yet and is
    // refused.
    const StreamClass& ReadEarlierClass() {
        const auto earlier = _graph._objects.find(ReadId().bits);
        Require(earlier != _graph._objects.end() && earlier->second.instanceOf != nullptr, "unknown class id");
        return *earlier->second.instanceOf;
    }

    StreamValue ReadValue(RecordType record) {
        switch (record) {
            case RecordType::Null:
                return {};
            case RecordType::Reference:
                return ReadId();
            case RecordType::BoxedPrimitive:
                return ReadPrimitive(Read<Primitive>());
            default:
                return ReadObject(record);
        }
    }

    void ReadMembers(StreamObject& object, const StreamClass& type) {
        object.instanceOf = &type;
        for (const StreamDeclaration& member : type.memberTypes) {
            const bool bare = member.kind == Declared::Primitive;
            // A declared primitive lies there as bare bytes, while anything else starts with a
            // record type.
            object.values.push_back(bare ? ReadPrimitive(member.primitive) : ReadValue(NextRecord()));
        }
    }

    /// Never reserves `count`: the items grow only as the bytes that hold them are read.
    void ReadItems(StreamObject& array, std::size_t count, StreamDeclaration itemType) {
        array.kind = StreamObject::Kind::Array;
        array.itemType = itemType;
        std::vector<StreamValue>& items = array.values;
        while (items.size() < count) {
            if (itemType.kind == Declared::Primitive) {
                items.push_back(ReadPrimitive(itemType.primitive));
            } else if (const RecordType record = NextRecord();
                       record == RecordType::NullRun256 || record == RecordType::NullRun) {
                const std::size_t run = record == RecordType::NullRun ? ReadCount() : Read<std::uint8_t>();
                // The loop condition keeps the subtraction from wrapping. The allowance is shared
                // by all arrays of the stream, so many short runs are limited like a long one.
                Require(run <= count - items.size() && run <= _nullsLeft, "too many nulls");
                _nullsLeft -= run;
                items.resize(items.size() + run);
            } else {
                items.push_back(ReadValue(record));
            }
        }
    }

    // The lengths of all dimensions are multiplied and the items kept in one flat row: 2 by 3
    // gives 6 items.
    void ReadShapedArray(StreamObject& array) {
        const auto shape = Read<ArrayShape>();
        Require(shape <= ArrayShape::RectangularOffset, "unknown array shape");
        const std::size_t rank = ReadCount();
        std::uint64_t count = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            count *= ReadCount();
            // Checked after every factor, so that the product is small again before the next
            // multiplication and cannot wrap.
            Require(count <= _rest.size() + _nullsLeft, "the array is longer than the stream");
        }
        // Shapes with an offset store a lower bound for each dimension. These are skipped, and
        // items count from 0.
        Take(shape >= ArrayShape::SingleOffset ? rank * sizeof(std::int32_t) : 0);
        ReadItems(array, static_cast<std::size_t>(count), ReadDeclaration(Read<Declared>()));
    }

    void ReadPlainArray(StreamObject& array, Declared itemKind) {
        // Read in a statement of its own, as C++ leaves the order of arguments open and the count
        // comes before the item type.
        const std::size_t count = ReadCount();
        ReadItems(array, count, ReadDeclaration(itemKind));
    }

    void ReadContents(RecordType record, StreamObject& object) {
        switch (record) {
            case RecordType::ClassWithId:
                return ReadMembers(object, ReadEarlierClass());
            case RecordType::SystemClassWithTypes:
            case RecordType::ClassWithTypes:
                return ReadMembers(object, ReadClass(record == RecordType::ClassWithTypes));
            case RecordType::String:
                object.kind = StreamObject::Kind::String;
                object.text = ReadText();
                return;
            case RecordType::Array:
                return ReadShapedArray(object);
            case RecordType::PrimitiveArray:
                return ReadPlainArray(object, Declared::Primitive);
            case RecordType::ObjectArray:
                return ReadPlainArray(object, Declared::Object);
            case RecordType::StringArray:
                return ReadPlainArray(object, Declared::String);
            default:
                Fail("unexpected record");
        }
    }

    StreamValue ReadObject(RecordType record) {
        Require(++_nesting <= MaxNesting, "objects are nested too deeply");
        const StreamValue id = ReadId();
        // The entry is made before its contents are read, so an object inside it cannot take the
        // same id. A map's entries stay in place, which keeps this one valid while inner objects
        // are added.
        const auto [entry, isNew] = _graph._objects.try_emplace(id.bits);
        Require(isNew, "an object id is used twice");
        ReadContents(record, entry->second);
        --_nesting;
        return id;
    }

    StreamGraph& _graph;
    std::string_view _rest;
    std::size_t _size;
    std::size_t _nullsLeft;
    int _nesting = 0;
};

StreamGraph::StreamGraph(std::string_view bytes) {
    Parser(*this, bytes).ReadStream();
}

const StreamObject& StreamGraph::Resolve(StreamValue value) const {
    // A primitive's bits could equal some id by chance, so they are not looked up. Nothing has the
    // id 0, which ReadId lets no object have.
    const auto entry = value.primitive == Primitive::None ? _objects.find(value.bits) : _objects.end();
    if (entry == _objects.end()) {
        throw SaveStreamError("an object is missing");
    }
    return entry->second;
}

}  // namespace hollyfen
