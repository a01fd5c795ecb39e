/*
 * Writes a value, and what it reaches, as one save stream. WriteAsRecord chooses by the value's
 * kind, and compound values come back to Write for their parts, so the walk is recursive. A record
 * is described twice through the same Fields interface: MemberLister collects the member names and
 * types the first time its class is met, and StreamWriter then writes the values. Members carry no
 * names beside their values here, so the two must agree in order. Class descriptions last from
 * save to save in WriterMemory, while the ids of shared objects belong to a single StreamWriter.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "core/math/BigInteger.h"
#include "core/savestream/SaveStream.h"
#include "core/savestream/StreamOutput.h"
#include "core/time/DateTime.h"

namespace hollyfen {
namespace {

using StreamFormat::Declared;
using StreamFormat::Primitive;
using Class = StreamOutput::Class;
using Member = StreamOutput::Member;

/// Collections count their changes in the stream, but nothing depends on the count.
constexpr std::int32_t ChangeCount = 0;

Member IntMember(std::string name) {
    return {std::move(name), StreamTypes::OfPrimitive(Primitive::Int32)};
}

// Also tells whether an optional or a pointer holds anything, with 0 for empty. The stream's
// counts are 32 bits wide, hence the cast.
std::int32_t CountOf(Value collection) {
    return static_cast<std::int32_t>(collection.type->size(collection.address));
}

/// A hash table's size is a prime that holds its entries, and 0 while it has none.
std::int32_t HashSizeFor(std::int32_t count) {
    const auto isPrime = [](std::int32_t number) {
        std::int32_t divisor = 2;
        while (divisor * divisor <= number && number % divisor != 0) {
            ++divisor;
        }
        return divisor * divisor > number;
    };
    // Starting at 3 matters, as the test above would accept 1 as a prime. Counts 1 to 3 give 3, 4
    // gives 5, and 8 passes over 9 and 10 to give 11.
    std::int32_t size = std::max(count, 3);
    while (!isPrime(size)) {
        ++size;
    }
    return count == 0 ? 0 : size;
}

/// Lists a record's members under their stored names.
class MemberLister final : public Fields {
public:
    explicit MemberLister(StreamTypes& types) : _types(types) {}

    // The result is kept for the type, not for the record, so describe must visit the same fields
    // in the same order whatever values the record holds. The members are moved out, so a lister
    // is good for one list.
    std::vector<Member> List(Value record) {
        record.type->describe(record.address, *this);
        return std::move(_members);
    }

private:
    void Visit(const FieldInfo& field, Value value) override {
        _members.push_back({StoredName(field), _types.Of(*value.type)});
    }

    void ManagerReference(std::string_view name, std::string_view managerClass) override {
        _members.push_back({StoredName({name}), StreamTypes::OfManagerReference(managerClass)});
    }

    // The prefix is replaced rather than extended, so a base of a base carries just its own name.
    // The outer prefix comes back afterwards for the fields that follow the base.
    void VisitBase(const std::type_info& base, const std::function<void()>& describe) override {
        const std::string outer = std::exchange(_prefix, StreamTypes::InheritedPrefix(base));
        describe();
        _prefix = outer;
    }

    /// Only what is private to a base class carries that class's name.
    std::string StoredName(const FieldInfo& field) const {
        // A property is stored under the private field that C# generates for it, so it takes the
        // prefix whatever its name: Coins in a base Wallet becomes
        // "Wallet+<Coins>k__BackingField". A plain field takes it only with a leading underscore.
        if (field.isProperty) {
            return fmt::format("{}<{}>k__BackingField", _prefix, field.name);
        }
        return (field.name.starts_with('_') ? _prefix : "") + std::string(field.name);
    }

    StreamTypes& _types;
    std::vector<Member> _members;
    std::string _prefix;
};

/// An empty dictionary has one member fewer, which makes it a class of its own.
struct DictionaryClasses {
    Class* comparer = nullptr;
    Class* pair = nullptr;
    Class* empty = nullptr;
    Class* filled = nullptr;
};

/// What the writer works out about the game's types, their stream names and their classes' members, which depends on
/// the types alone, and so is kept from one save to the next. Each stream numbers its instances afresh.
struct WriterMemory {
    StreamTypes types;
    /// By name and number of members.
    std::map<std::pair<std::string, std::size_t>, Class> classes;
    // The pointers in the maps below lead into classes. A std::map does not move its elements as
    // it grows, but erasing a class would leave them dangling.
    std::map<const ValueType*, Class*> classOfType;
    std::map<std::string, Class*, std::less<>> managerReferences;
    std::map<const ValueType*, DictionaryClasses> dictionaries;
};

class StreamWriter final : public Fields {
public:
    explicit StreamWriter(WriterMemory& memory)
        : _types(memory.types),
          _classes(memory.classes),
          _classOfType(memory.classOfType),
          _managerReferences(memory.managerReferences),
          _dictionaries(memory.dictionaries) {
        // The classes outlive a stream, but the instance number in each belongs to the stream that
        // set it. Because this resets the shared memory, a second writer must not start on it
        // while another is still writing.
        for (auto& [key, type] : _classes) {
            type.firstInstance = 0;
        }
    }

    std::string WriteStream(Value root) {
        // Going past Write means that a root which is a primitive still gets a record around it.
        WriteAsRecord(root);
        return _output.Finish();
    }

private:
    void Visit(const FieldInfo& /*field*/, Value value) override { Write(value); }

    void ManagerReference(std::string_view /*name*/, std::string_view managerClass) override {
        auto known = _managerReferences.find(managerClass);
        if (known == _managerReferences.end()) {
            // The class has no members; the manager's class, as the generic argument in the name,
            // is the whole content.
            known = _managerReferences.emplace(managerClass, &Named(StreamTypes::OfManagerReference(managerClass), {}))
                        .first;
        }
        _output.BeginInstance(*known->second);
    }

    /// A value in a place that is declared as its own type, where a primitive goes without a record around it.
    void Write(Value value) {
        if (const StreamType& type = _types.Of(*value.type); type.declared == Declared::Primitive) {
            WritePrimitive(value, type.primitive);
        } else {
            WriteAsRecord(value);
        }
    }

    void WriteAsRecord(Value value) {
        switch (value.type->kind) {
            case ValueKind::Leaf:
                return WriteLeaf(value);
            case ValueKind::Enum:
                BeginInstance(value, [] { return std::vector{IntMember("value__")}; });
                // The explicit type fixes the width written, whatever type getNumber returns.
                return _output.Put<std::int32_t>(value.type->getNumber(value.address));
            case ValueKind::Optional:
                // The content goes to WriteAsRecord, not Write, because the place is declared as
                // Nullable or as a class: an optional int holding 7 is written as a boxed
                // primitive.
                return CountOf(value) == 0 ? _output.WriteNull() : WriteAsRecord(value.type->at(value.address, 0));
            case ValueKind::Pointer:
                return WriteShared(CountOf(value) == 0 ? Value() : value.type->at(value.address, 0));
            case ValueKind::Record:
            case ValueKind::List:
            case ValueKind::Queue:
            case ValueKind::Map:
                // The callback refers to this function's own parameter, so it has to run before
                // WriteObject returns.
                return _output.WriteObject([&] { WriteContents(value); });
        }
    }

    void WriteShared(Value target) {
        if (!target) {
            return _output.WriteNull();
        }
        // Leaves and enums are written out at each pointer, with no entry in _sharedIds.
        if (target.type->kind == ValueKind::Leaf || target.type->kind == ValueKind::Enum) {
            return WriteAsRecord(target);
        }
        // This has to come before the lookup. A base pointer and a derived pointer to one object
        // then give the same key, and the members written are those of the derived class.
        target = ClassTable::MostDerived(target);
        // The type is part of the key because an object and its first member can share an address.
        const auto [entry, isNew] = _sharedIds.try_emplace({target.address, target.type});
        if (!isNew) {
            return _output.WriteReference(entry->second);
        }
        _output.WriteObject([&] {
            // The id is stored before the contents are written, so a cycle that leads back here
            // finds it and becomes a reference instead of recursing without end.
            entry->second = _output.ObjectId();
            WriteContents(target);
        });
    }

    void WriteLeaf(Value value) {
        const StreamType& type = _types.Of(*value.type);
        if (type.declared == Declared::Primitive) {
            _output.Put(StreamFormat::RecordType::BoxedPrimitive);
            _output.Put(type.primitive);
            WritePrimitive(value, type.primitive);
        } else if (type.declared == Declared::String) {
            _output.WriteString(*value.As<std::string>());
        } else if (type.declared == Declared::Object) {
            WriteShared(value.As<SharedValue>()->Get());
        } else {
            // BigInteger is the one leaf that TranslateLeaf gives a class, so a further leaf of
            // that sort would need its own branch here.
            WriteBigInteger(value);
        }
    }

    void WritePrimitive(Value value, Primitive primitive) {
        switch (primitive) {
            case Primitive::Boolean:
                return _output.Put(*value.As<bool>());
            case Primitive::Int32:
                return _output.Put(*value.As<int>());
            case Primitive::UInt32:
                return _output.Put(*value.As<std::uint32_t>());
            case Primitive::Int64:
                return _output.Put(*value.As<std::int64_t>());
            case Primitive::Single:
                return _output.Put(*value.As<float>());
            case Primitive::Double:
                return _output.Put(*value.As<double>());
            case Primitive::TimeSpan:
                return _output.Put(value.As<TimeSpan>()->Ticks());
            default:
                const DateTime date = *value.As<DateTime>();
                // The kind sits in the bits above the ticks, so the ticks must not be negative or
                // reach DateKindShift, or the two would mix.
                return _output.Put(static_cast<std::uint64_t>(date.Kind()) << StreamFormat::DateKindShift |
                                   static_cast<std::uint64_t>(date.Ticks()));
        }
    }

    /// A value whose magnitude fits 31 bits is kept in the sign, with no words.
    void WriteBigInteger(Value value) {
        BeginInstance(value, [] {
            return std::vector{IntMember("_sign"), {"_bits", StreamTypes::OfPrimitive(Primitive::UInt32).Array()}};
        });
        const BigInteger& number = *value.As<BigInteger>();
        // The test is on the magnitude, so -2147483648 takes the second path: it fits an int32
        // itself, but 2147483648 does not.
        if (BigInteger::Abs(number).FitsInt32()) {
            _output.Put(number.ToInt32());
            _output.WriteNull();
        } else {
            SavedArray<std::uint32_t> words = number.MagnitudeWords();
            _output.Put<std::int32_t>(number.Sign());
            WriteAsRecord(ValueOf(words));
        }
    }

    void WriteContents(Value value) {
        if (value.type->kind == ValueKind::Record) {
            // The lister runs only if this type has no class yet, whereas the values below are
            // written for each record.
            BeginInstance(value, [&] { return MemberLister(_types).List(value); });
            value.type->describe(value.address, *this);
        } else if (value.type->kind == ValueKind::Map) {
            WriteDictionary(value);
        } else if (value.type->kind == ValueKind::Queue) {
            WriteQueue(value);
        } else if (value.type->isArray) {
            WriteArray(value);
        } else {
            WriteList(value);
        }
    }

    // Serves arrays proper and also the inner arrays of lists and queues, which therefore have
    // exactly as many slots as items.
    void WriteArray(Value items) {
        const std::size_t count = items.type->size(items.address);
        _output.BeginArray(_types.Of(items.type->element()), count);
        for (std::size_t i = 0; i < count; ++i) {
            Write(items.type->at(items.address, i));
        }
    }

    // The writes below must keep to the order of this member list: the items as an object of their
    // own, then the size, then the change count.
    void WriteList(Value list) {
        BeginInstance(list, [&] {
            return std::vector<Member>{
                {"_items", _types.Of(list.type->element()).Array()}, IntMember("_size"), IntMember("_version")};
        });
        _output.WriteObject([&] { WriteArray(list); });
        _output.Put(CountOf(list));
        _output.Put(ChangeCount);
    }

    // A queue of three items writes its array and then 0, 0, 3, 0 for head, tail, size and change
    // count.
    void WriteQueue(Value queue) {
        BeginInstance(queue, [&] {
            return std::vector<Member>{{"_array", _types.Of(queue.type->element()).Array()},
                                       IntMember("_head"),
                                       IntMember("_tail"),
                                       IntMember("_size"),
                                       IntMember("_version")};
        });
        _output.WriteObject([&] { WriteArray(queue); });
        // The ring is exactly full, so its tail has come round to its head.
        for (const std::int32_t number : {0, 0, CountOf(queue), ChangeCount}) {
            _output.Put(number);
        }
    }

    void WriteDictionary(Value map) {
        const ValueType& type = *map.type;
        auto entry = _dictionaries.find(&type);
        if (entry == _dictionaries.end()) {
            // Only once it is whole, as a type that cannot be saved raises an error on the way.
            entry = _dictionaries.emplace(&type, DescribeDictionary(type)).first;
        }
        const DictionaryClasses classes = entry->second;
        const std::int32_t count = CountOf(map);
        // The class chosen here must agree with the test on count below. Four entries write the
        // change count, the comparer, a hash size of 5 and the pairs; an empty map stops after a
        // hash size of 0.
        _output.BeginInstance(count == 0 ? *classes.empty : *classes.filled);
        _output.Put(ChangeCount);
        _output.WriteObject([&] { _output.BeginInstance(*classes.comparer); });
        _output.Put(HashSizeFor(count));
        if (count > 0) {
            _output.WriteObject([&] { WritePairs(map, *classes.pair); });
        }
    }

    void WritePairs(Value map, Class& pair) {
        // The length goes out ahead of the pairs, so forEachEntry must visit exactly as many
        // entries as size reports.
        _output.BeginArray(pair.type, map.type->size(map.address));
        map.type->forEachEntry(map.address, [&](Value key, Value value) {
            _output.BeginInstance(pair);
            Write(key);
            Write(value);
        });
    }

    DictionaryClasses DescribeDictionary(const ValueType& type) {
        Class& comparer = Named(_types.ComparerOf(type), {});
        Class& pair =
            Named(_types.PairOf(type), {{"key", _types.Of(type.key())}, {"value", _types.Of(type.element())}});
        std::vector<Member> members{IntMember("Version"), {"Comparer", comparer.type}, IntMember("HashSize")};
        // Named takes its own copy of the members, so the push below does not alter the empty
        // class. Both classes have the same name and are told apart by having three members or
        // four.
        Class& empty = Named(_types.Of(type), members);
        members.push_back({"KeyValuePairs", pair.type.Array()});
        return {&comparer, &pair, &empty, &Named(_types.Of(type), members)};
    }

    // Takes a function rather than a list, so that the members are worked out once for each type
    // and not for each value.
    template <class ListMembers>
    void BeginInstance(Value value, ListMembers listMembers) {
        Class*& type = _classOfType[value.type];
        if (type == nullptr) {
            // If naming or listing raises an error, the slot stays null and the next attempt
            // starts over.
            type = &Named(_types.Of(*value.type), listMembers());
        }
        _output.BeginInstance(*type);
    }

    Class& Named(const StreamType& type, std::vector<Member> members) {
        // The size is read before the members are moved away. Types with the same stream name and
        // number of members share one class, and the members given first are the ones kept.
        const std::pair key(type.name, members.size());
        return _classes.try_emplace(key, Class{type, std::move(members)}).first->second;
    }

    StreamTypes& _types;
    StreamOutput _output;
    std::map<std::pair<std::string, std::size_t>, Class>& _classes;
    std::map<const ValueType*, Class*>& _classOfType;
    std::map<std::string, Class*, std::less<>>& _managerReferences;
    std::map<const ValueType*, DictionaryClasses>& _dictionaries;
    std::map<std::pair<const void*, const ValueType*>, std::int32_t> _sharedIds;
};

}  // namespace

std::string WriteSaveStream(Value root) {
    // Each thread has its own memory, so saves on different threads need no lock. Its keys are
    // addresses of ValueType objects, which must therefore stay in place between saves.
    thread_local WriterMemory memory;
    return StreamWriter(memory).WriteStream(root);
}

}  // namespace hollyfen
