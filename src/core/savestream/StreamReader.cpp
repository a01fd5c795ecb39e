/*
 * Fills a described record from a save stream. ReadSaveStream lets StreamGraph take the bytes
 * apart, then checks the root's class and walks the graph along the types of the target. Read is
 * the centre of that walk: it turns to a method for the target's kind, and these come back to it
 * for their parts. For a record, Describe calls Visit with its fields, which are looked up by name
 * in the current instance. Objects behind pointers are remembered by id, and a work budget and a
 * depth limit bound the whole walk.
 */
#include <algorithm>
#include <bit>
#include <map>
#include <utility>

#include "core/TypeName.h"
#include "core/math/BigInteger.h"
#include "core/savestream/SaveStream.h"
#include "core/savestream/StreamGraph.h"
#include "core/savestream/StreamTypes.h"
#include "core/time/DateTime.h"

namespace hollyfen {
namespace {

using StreamFormat::Declared;
using StreamFormat::Primitive;

// Counts calls of Read inside one another, so a record behind a pointer in a list is three deep.
// The graph's own limit does not cover this, as references can lead deeper than the bytes are
// nested.
constexpr int MaxDepth = 64;

// One object can be referred to from many places, and each gets a copy. This limits how far that may swell a stream.
constexpr std::size_t WorkPerByte = 16;
// Leaves room for short streams: one of 1000 bytes may cost 65,536 + 16,000 = 81,536 units.
constexpr std::size_t WorkAllowance = 1 << 16;

void Require(bool condition, std::string_view problem) {
    if (!condition) {
        throw SaveStreamError(std::string(problem));
    }
}

/// "Quest+<IsActive>k__BackingField" is the field "IsActive".
std::string_view FieldName(std::string_view stored) {
    // Without a '+', rfind gives npos, and adding 1 wraps it to 0, so the whole name stays. In the
    // example, '>' is at 9 of what is left, which makes 8 characters from position 1.
    stored = stored.substr(stored.rfind('+') + 1);
    return stored.starts_with('<') ? stored.substr(1, stored.find('>') - 1) : stored;
}

/// The bytes of a primitive that must be of the given type.
std::uint64_t BitsOf(StreamValue value, Primitive expected) {
    Require(value.primitive == expected, "a value of another type");
    return value.bits;
}

std::int64_t IntegerOf(StreamValue value) {
    if (value.primitive == Primitive::Int32) {
        // The graph widened the bits with zeros, so the cast to 32 bits has to come first:
        // 0xFFFFFFFF is -1 and not 4294967295.
        return static_cast<std::int32_t>(value.bits);
    }
    return static_cast<std::int64_t>(BitsOf(value, Primitive::Int64));
}

double FractionOf(StreamValue value) {
    if (value.primitive == Primitive::Single) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(value.bits));
    }
    return std::bit_cast<double>(BitsOf(value, Primitive::Double));
}

DateTime DateOf(StreamValue value) {
    const std::uint64_t bits = BitsOf(value, Primitive::DateTime);
    // The top two bits are the kind, and the XOR below clears them from the ticks:
    // 0x4000000000000005 is kind 1 with 5 ticks.
    const std::uint64_t kind = bits >> StreamFormat::DateKindShift;
    // The fourth kind is a local time in the hour that the clocks repeat.
    return DateTime::FromTicks(static_cast<std::int64_t>(bits ^ kind << StreamFormat::DateKindShift),
                               std::min(static_cast<DateTimeKind>(kind), DateTimeKind::Local));
}

// Serves one stream and is then dropped. An error leaves the depth and the current instance as
// they were, so a reader cannot be used again after one.
class StreamReader final : public Fields {
public:
    explicit StreamReader(std::string_view bytes)
        : _graph(bytes), _workLeft(WorkAllowance + WorkPerByte * bytes.size()) {}

    void ReadRoot(Value root) {
        const std::string name = StreamTypes::WithoutLibraries(ClassNameOf(_graph.Root()));
        // Compared before anything is read, so a stream of another class leaves the root
        // untouched. Library names are left out on both sides and need not agree.
        Require(name == StreamTypes::WithoutLibraries(_types.Of(*root.type).name), "the root is of another class");
        Read(_graph.Root(), root);
    }

private:
    // Called back by Describe while ReadRecord runs. A missing member changes nothing, whereas one
    // that is there but null goes on to ReadNull.
    void Visit(const FieldInfo& field, Value value) override {
        if (const StreamValue* member = FindMember(*_instance, field.name)) {
            Read(*member, value);
        }
    }

    void Spend(std::size_t work) {
        // Tested before the subtraction, which would wrap around in an unsigned number.
        Require(work <= _workLeft, "the stream repeats itself too often");
        _workLeft -= work;
    }

    const StreamObject& Resolve(StreamValue value, StreamObject::Kind kind) const {
        const StreamObject& object = _graph.Resolve(value);
        Require(object.kind == kind, "an object of another kind");
        return object;
    }

    const StreamObject& Instance(StreamValue value) const { return Resolve(value, StreamObject::Kind::Instance); }

    // Goes through the members in stored order, and the first match wins. Names and values run in
    // parallel, since the parser stores one value for each declared member. The result points into
    // the graph.
    const StreamValue* FindMember(const StreamObject& instance, std::string_view name) {
        for (std::size_t i = 0; i < instance.values.size(); ++i) {
            const std::string_view stored = instance.instanceOf->memberNames[i];
            // Looking through a name is far cheaper than making a value.
            Spend(1 + stored.size() / 64);
            if (FieldName(stored) == name) {
                return &instance.values[i];
            }
        }
        return nullptr;
    }

    StreamValue Member(const StreamObject& instance, std::string_view name) {
        const StreamValue* member = FindMember(instance, name);
        if (member == nullptr) {
            throw SaveStreamError(fmt::format("the member {} is missing", name));
        }
        return *member;
    }

    void Read(StreamValue value, Value target) {
        Spend(1);
        Require(++_depth <= MaxDepth, "objects are nested too deeply");
        if (value.IsNull()) {
            ReadNull(target);
        } else {
            ReadPresent(value, target);
        }
        --_depth;
    }

    static void ReadNull(Value target) {
        // Containers, optionals, pointers and texts become empty. A record or a shared value keeps
        // what it holds, while a number or an enum has no form for nothing and raises.
        if (target.type->clear != nullptr) {
            target.type->clear(target.address);
        } else if (auto* text = target.As<std::string>()) {
            text->clear();
        } else {
            Require(target.type->kind == ValueKind::Record || target.As<SharedValue>(), "a number is missing");
        }
    }

    void ReadPresent(StreamValue value, Value target) {
        const ValueType& type = *target.type;
        switch (type.kind) {
            case ValueKind::Leaf:
                return ReadLeaf(value, target);
            case ValueKind::Enum:
                // An enum is stored as an instance whose number is its one needed member. The
                // number is handed on without a look at the enumerators.
                return type.setNumber(target.address, IntOf(Member(Instance(value), "value__")));
            case ValueKind::Record:
                return ReadRecord(Instance(value), target);
            case ValueKind::List:
            case ValueKind::Queue:
                return ReadSequence(_graph.Resolve(value), target);
            case ValueKind::Map:
                return ReadDictionary(Instance(value), target);
            case ValueKind::Optional:
                return Read(value, type.append(target.address));
            case ValueKind::Pointer:
                // Only a `Record` can be of another class than the declared one.
                const ValueType& declared = type.element();
                // A target derived from Record is made as the class that the stream names. Any
                // other is made as declared, whatever name the stream gives.
                const SharedValue object = ReadShared(value, declared.asRecord == nullptr ? &declared : nullptr);
                return Require(type.pointTo(target.address, object), "an object of another class");
        }
    }

    static int IntOf(StreamValue value) { return BigInteger(IntegerOf(value)).ToInt32(); }

    // The types are matched exactly, so the order of the branches does not matter, and a new leaf
    // type needs a branch here before it can be loaded.
    void ReadLeaf(StreamValue value, Value target) {
        if (auto* number = target.As<int>()) {
            *number = IntOf(value);
        } else if (auto* flag = target.As<bool>()) {
            *flag = BitsOf(value, Primitive::Boolean) != 0;
        } else if (auto* text = target.As<std::string>()) {
            *text = Resolve(value, StreamObject::Kind::String).text;
            // Many members may refer to one long text, and each gets a copy, so the copy is paid
            // for by length.
            Spend(text->size());
        } else if (auto* shared = target.As<SharedValue>()) {
            *shared = ReadShared(value, nullptr);
        } else if (auto* date = target.As<DateTime>()) {
            *date = DateOf(value);
        } else if (auto* amount = target.As<BigInteger>()) {
            *amount = value.primitive == Primitive::None ? ReadBigInteger(Instance(value)) : IntegerOf(value);
        } else if (auto* fraction = target.As<float>()) {
            *fraction = static_cast<float>(FractionOf(value));
        } else if (auto* precise = target.As<double>()) {
            *precise = FractionOf(value);
        } else if (auto* wide = target.As<std::int64_t>()) {
            *wide = IntegerOf(value);
        } else if (auto* word = target.As<std::uint32_t>()) {
            *word = static_cast<std::uint32_t>(BitsOf(value, Primitive::UInt32));
        } else if (auto* span = target.As<TimeSpan>()) {
            *span = TimeSpan::FromTicks(static_cast<std::int64_t>(BitsOf(value, Primitive::TimeSpan)));
        } else {
            throw SaveStreamError(TypeName(*target.type->info) + " cannot be loaded");
        }
    }

    // A small number lies in the sign member itself, with no words: -7 and null give -7. With
    // words, these are the magnitude, and the sign member tells only whether it is negative.
    BigInteger ReadBigInteger(const StreamObject& instance) {
        const int sign = IntOf(Member(instance, "_sign"));
        SavedArray<std::uint32_t> words;
        Read(Member(instance, "_bits"), ValueOf(words));
        Require(words.size() * 32 <= BigInteger::MaxProductBits, "a number is too large");
        return words.empty() ? sign : BigInteger::FromMagnitudeWords(words, sign < 0);
    }

    void ReadRecord(const StreamObject& instance, Value record) {
        // Records are read in the middle of their outer record's Describe. Without putting the
        // outer instance back, the fields that follow would be looked up in the inner one.
        const StreamObject* outer = std::exchange(_instance, &instance);
        record.type->describe(record.address, *this);
        _instance = outer;
    }

    /// Takes an array, a list in its standard or its older form, or a queue, which is a ring that starts at its head.
    void ReadSequence(const StreamObject& object, Value target) {
        if (object.kind == StreamObject::Kind::Array) {
            return ReadItems(object, 0, static_cast<std::int64_t>(object.values.size()), target);
        }
        Require(object.kind == StreamObject::Kind::Instance, "a text in place of a list");
        // Only a queue has a head, so this member also decides which name the array goes by.
        const StreamValue* head = FindMember(object, "_head");
        const StreamValue items = Member(object, head != nullptr ? "_array" : "_items");
        const StreamValue count = Member(object, FindMember(object, "_size") != nullptr ? "_size" : "_count");
        // Stands for a null array. Its capacity of 0 lets no count but 0 through.
        const StreamObject noItems;
        ReadItems(items.IsNull() ? noItems : Resolve(items, StreamObject::Kind::Array),
                  head != nullptr ? IntegerOf(*head) : 0, IntegerOf(count), target);
    }

    void ReadItems(const StreamObject& array, std::int64_t first, std::int64_t count, Value target) {
        const std::int64_t capacity = std::ssize(array.values);
        // A start equal to the capacity is allowed: it covers the empty array, and otherwise wraps
        // to slot 0. Once this holds, a capacity of 0 means a count of 0, so the loop does not
        // divide by it.
        Require(count >= 0 && count <= capacity && first >= 0 && first <= capacity, "a list is longer than its array");
        // Drops defaults that the target already holds, so that it ends up with the stream's items
        // alone.
        target.type->clear(target.address);
        for (std::int64_t i = 0; i < count; ++i) {
            // Goes round the end of a ring: with a capacity of 4, a start of 3 and a count of 3,
            // the slots are 3, 0 and 1. A list starts at 0 and does not wrap.
            const StreamValue item = array.values[static_cast<std::size_t>((first + i) % capacity)];
            // A damaged count can reach into the spare capacity, and nobody who walks a list expects a gap in it.
            if (item.IsNull() && target.type->element().kind == ValueKind::Pointer) {
                Spend(1);
            } else {
                // Each item is filled before the next is added, because a growing vector moves its
                // elements and would leave the earlier address dangling.
                Read(item, target.type->append(target.address));
            }
        }
    }

    void ReadDictionary(const StreamObject& instance, Value map) {
        map.type->clear(map.address);
        // An empty dictionary returns before its pairs are asked for, so they may be missing or
        // null.
        if (IntegerOf(Member(instance, "HashSize")) == 0) {
            return;
        }
        // One key variable serves all pairs and is overwritten by each.
        const SharedValue key{map.type->key().create(), &map.type->key()};
        for (const StreamValue item : Resolve(Member(instance, "KeyValuePairs"), StreamObject::Kind::Array).values) {
            const StreamObject& pair = Instance(item);
            // The key has to be complete before the entry is looked up by it. A repeated key finds
            // the entry made before, and its value is read over that one.
            Read(Member(pair, "key"), key.Get());
            Read(Member(pair, "value"), map.type->entry(map.address, key.object.get()));
        }
    }

    /// With no `type`, the stream's class name picks one from the class table.
    SharedValue ReadShared(StreamValue value, const ValueType* type) {
        const bool isObject = value.primitive == Primitive::None;
        if (isObject) {
            // Puts in an empty place for the id before the object is read. Meeting the id again
            // finds either the finished object, which is then shared, or the empty place, which
            // means a circle.
            if (const auto [known, isNew] = _shared.try_emplace(value.bits); !isNew) {
                Require(static_cast<bool>(known->second), "an object contains itself");
                return known->second;
            }
        }
        type = type != nullptr ? type : &SavedClassOf(value);
        const SharedValue object{type->create(), type};
        Read(value, object.Get());
        // The place is filled only once the object is complete. A boxed primitive has no id to be
        // shared by, so each is an object of its own.
        return isObject ? _shared[value.bits] = object : object;
    }

    const ValueType& SavedClassOf(StreamValue value) {
        const std::string name = ClassNameOf(value);
        // The same long class name can be looked up for many objects, so its length is paid for
        // each time.
        Spend(name.size() / 8);
        const ValueType* type = _types.Find(name);
        if (type == nullptr) {
            throw SaveStreamError(fmt::format("{:.200} is not a saved class", name));
        }
        return *type;
    }

    // Spells the name as the class table is asked for it, with "[]" after the item type of an
    // array. An object that is neither an array nor of any class is a text.
    std::string ClassNameOf(StreamValue value) const {
        if (value.primitive != Primitive::None) {
            return StreamTypes::OfPrimitive(value.primitive).name;
        }
        const StreamObject& object = _graph.Resolve(value);
        if (object.kind != StreamObject::Kind::Array) {
            return std::string(object.instanceOf != nullptr ? object.instanceOf->name : "System.String");
        }
        const StreamDeclaration& item = object.itemType;
        if (item.kind == Declared::Primitive) {
            return StreamTypes::OfPrimitive(item.primitive).Array().name;
        }
        return fmt::format("{}[]", item.kind == Declared::String ? "System.String" : item.className);
    }

    StreamGraph _graph;
    StreamTypes _types;
    /// By id. An object that is still being read holds nothing.
    std::map<std::uint64_t, SharedValue> _shared;
    // The object whose members Visit searches; set only while a record is being described.
    const StreamObject* _instance = nullptr;
    std::size_t _workLeft;
    int _depth = 0;
};

}  // namespace

void ReadSaveStream(std::string_view bytes, Value root) {
    try {
        // The graph is built inside the try block too, so errors in the bytes and in their meaning
        // leave as the same type. Objects that the root points to are shared with it and outlive
        // the reader.
        StreamReader(bytes).ReadRoot(root);
    } catch (const Error& error) {
        // A date or a number out of range is as much the stream's fault.
        throw SaveStreamError(error.what());
    }
}

}  // namespace hollyfen
