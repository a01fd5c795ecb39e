/*
 * Fills values in place from a JSON document, walking the two together. The target's kind picks
 * the route: leaves and enumerations are set directly, containers are emptied and refilled, and a
 * record's description calls back into the reader for its fields. Two pieces of state follow the
 * walk: the path of steps taken, used for error messages, and the JSON object whose members the
 * current record is reading.
 */
#include <vector>

#include "core/TypeName.h"
#include "core/math/Vec2.h"
#include "core/records/Json.h"
#include "core/text/Strings.h"

namespace hollyfen {
namespace {

/// "Dialogs.DialogNode, Hollyfen" and "DialogNode" name the same class.
std::string_view ShortClassName(std::string_view tag) {
    // With no comma, substr takes everything; with no dot or plus, npos + 1 wraps to 0 and the
    // whole name stays.
    tag = Trim(tag.substr(0, tag.find(',')));
    return tag.substr(tag.find_last_of(".+") + 1);
}

/// A formula such as "100" may be written without its quotes.
std::string TextOf(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    return json.IsNumber() ? json.ToString() : json.AsString();
}

float FloatOf(const Json& json) {
    return static_cast<float>(json.AsDouble());
}

// An object fills a Vec2 here, with a null x or y counting as 0. In any other form it goes on to
// the parse branch, which needs a string.
void ReadLeaf(const Json& json, Value target) {
    if (auto* text = target.As<std::string>()) {
        *text = TextOf(json);
    } else if (auto* number = target.As<int>()) {
        *number = json.AsInt();
    } else if (auto* flag = target.As<bool>()) {
        *flag = json.AsBool();
    } else if (auto* fraction = target.As<float>()) {
        *fraction = FloatOf(json);
    } else if (auto* precise = target.As<double>()) {
        *precise = json.AsDouble();
    } else if (auto* wide = target.As<std::int64_t>()) {
        *wide = json.AsInt64();
    } else if (auto* amount = target.As<BigInteger>()) {
        *amount = json.AsBigInteger();
    } else if (auto* raw = target.As<Json>()) {
        *raw = json;
    } else if (auto* point = target.As<Vec2>(); point != nullptr && json.IsObject()) {
        *point = {json["x"].IsNull() ? 0 : FloatOf(json["x"]), json["y"].IsNull() ? 0 : FloatOf(json["y"])};
    } else if (target.type->parse != nullptr) {
        target.type->parse(target.address, json.AsString());
    } else {
        throw JsonError(TypeName(*target.type->info) + " has no JSON form");
    }
}

void ReadEnum(const Json& json, Value target) {
    // ParseEnum takes digits too, so "2" and 2 set the same value. Neither is checked against the
    // named values.
    const auto number = json.IsString() ? ParseEnum(target.type->enumerators, json.AsString()) : json.AsInt();
    if (!number) {
        throw JsonError(fmt::format("{} is no {}", json.ToString(), TypeName(*target.type->info)));
    }
    target.type->setNumber(target.address, *number);
}

// Short names may coincide, so an entry whose object the pointer refuses is passed over and the
// search goes on. Entries without a name or a way to create them cannot be chosen. The returned
// Value does not own the object; the pointer has to keep it alive.
Value PointToTaggedClass(std::string_view tag, Value pointer) {
    for (const ClassEntry& entry : ClassTable::Entries()) {
        if (entry.type->create != nullptr && !entry.name.empty() && ShortClassName(entry.name) == ShortClassName(tag)) {
            const SharedValue object{entry.type->create(), entry.type};
            if (pointer.type->pointTo(pointer.address, object)) {
                return object.Get();
            }
        }
    }
    throw JsonError(fmt::format("'{}' is no known kind of {}", tag, TypeName(*pointer.type->element().info)));
}

class JsonReader final : public Fields {
public:
    explicit JsonReader(ClassTags tags) : _tags(tags) {}

    // Any Error from below leaves as a JsonError with the joined path, such as "at $.items[2]".
    void ReadDocument(const Json& json, Value target) {
        try {
            Read(json, target);
        } catch (const Error& error) {
            // The failure has left the path as it was at that value.
            throw JsonError(fmt::format("{} at ${}", error.what(), Join(_path, "")));
        }
    }

private:
    void Read(const Json& json, Value target) {
        switch (target.type->kind) {
            case ValueKind::Leaf:
                return ReadLeaf(json, target);
            case ValueKind::Enum:
                return ReadEnum(json, target);
            case ValueKind::Record:
                return ReadRecord(json, target);
            case ValueKind::List:
            case ValueKind::Queue:
            case ValueKind::Map:
            case ValueKind::Optional:
            case ValueKind::Pointer:
                // Clearing comes first because the contents are appended: old items would
                // otherwise remain, and null would not leave the holder empty.
                target.type->clear(target.address);
                return json.IsNull() ? void() : ReadContents(json, target);
        }
    }

    void ReadContents(const Json& json, Value holder) {
        if (holder.type->kind == ValueKind::Map) {
            ReadEntries(json, holder);
        } else if (holder.type->kind == ValueKind::Optional || holder.type->kind == ValueKind::Pointer) {
            // An optional or a pointer adds no step to the path, since its JSON is that of the
            // value it holds.
            Read(json, MakeTarget(json, holder));
        } else {
            for (int index = 0; const Json& item : json.Items()) {
                // Each item is read completely before the next append, so no item's address is
                // needed after the list grows.
                ReadStep(fmt::format("[{}]", index++), item, holder.type->append(holder.address));
            }
        }
    }

    void ReadEntries(const Json& json, Value map) {
        // One key object is overwritten for every member. It is read outside ReadStep, so a bad
        // key is reported at the path of the map itself.
        const SharedValue key{map.type->key().create(), &map.type->key()};
        for (const auto& [name, value] : json.Members()) {
            Read(name, key.Get());
            ReadStep("." + name, value, map.type->entry(map.address, key.object.get()));
        }
    }

    Value MakeTarget(const Json& json, Value holder) const {
        const Json* tag = _tags == ClassTags::Honour ? json.Find("$type") : nullptr;
        if (tag != nullptr && holder.type->kind == ValueKind::Pointer) {
            return PointToTaggedClass(tag->AsString(), holder);
        }
        // A holder that cannot make its own element can only be filled through an honoured tag.
        if (holder.type->append == nullptr) {
            throw JsonError(TypeName(*holder.type->element().info) + " is abstract and needs a class tag");
        }
        return holder.type->append(holder.address);
    }

    void ReadRecord(const Json& json, Value record) {
        // Null or an empty object leaves the record as it was.
        if (!json.IsNull() && !json.Members().empty()) {
            // Visit looks members up in this object, so the outer one must return after a nested
            // record, or the outer record's remaining fields would be sought in the wrong place.
            const Json* outer = std::exchange(_object, &json);
            record.type->describe(record.address, *this);
            _object = outer;
        }
    }

    void ReadStep(std::string step, const Json& json, Value target) {
        _path.push_back(std::move(step));
        Read(json, target);
        // A scope guard here would pop during unwinding and lose the path before ReadDocument
        // prints it.
        _path.pop_back();
    }

    void Visit(const FieldInfo& field, Value value) override {
        // A missing member leaves the field untouched, while a null one is still read and empties
        // a container. Fields of a base class arrive here too and are sought in the same object.
        if (const Json* member = _object->Find(field.name)) {
            ReadStep(fmt::format(".{}", field.name), *member, value);
        }
    }

    ClassTags _tags;
    const Json* _object = nullptr;
    std::vector<std::string> _path;
};

}  // namespace

// Each call has its own reader, so a path left behind by a failure cannot reach the next document.
void ReadJson(const Json& json, Value target, ClassTags tags) {
    JsonReader(tags).ReadDocument(json, target);
}

}  // namespace hollyfen
