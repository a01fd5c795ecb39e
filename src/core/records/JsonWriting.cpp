/*
 * Turns any described C++ value into Json, going by the kind that its ValueType reports. WriteJson
 * picks a writer, and the writers for records, lists and maps call WriteJson again for each part,
 * so the recursion follows the data. The choice of class tags is handed down all the way, except
 * to map keys, which are written with the default.
 */
#include "core/TypeName.h"
#include "core/math/Vec2.h"
#include "core/records/Json.h"
#include "core/time/DateTime.h"

namespace hollyfen {
namespace {

/// Sets `json` when the value is of one of the types that convert to JSON as they are.
template <class... Types>
bool TryConvert(Value value, Json& json) {
    // The fold stops at the first type that matches; the comma makes the assignment count as true.
    return ((value.As<Types>() != nullptr && (json = *value.As<Types>(), true)) || ...);
}

std::string DateText(DateTime date) {
    // Seven decimals are written only when the ticks do not come to a whole second. Only a UTC
    // date gets the Z; other kinds carry no mark of their zone.
    const bool hasFraction = date.Ticks() % TimeSpan::TicksPerSecond != 0;
    const std::string text = date.ToString(hasFraction ? "yyyy-MM-ddTHH:mm:ss.fffffff" : "yyyy-MM-ddTHH:mm:ss");
    return date.Kind() == DateTimeKind::Utc ? text + 'Z' : text;
}

Json WriteLeaf(Value value, ClassTags tags) {
    // A float takes Json's float constructor here, which keeps its short decimal form.
    if (Json json; TryConvert<std::string, int, bool, float, double, std::int64_t, BigInteger, Json>(value, json)) {
        return json;
    }
    if (const auto* date = value.As<DateTime>()) {
        return DateText(*date);
    }
    if (const auto* span = value.As<TimeSpan>()) {
        return span->ToString();
    }
    if (const auto* point = value.As<Vec2>()) {
        return Json::Object{{"x", point->x}, {"y", point->y}};
    }
    if (const auto* shared = value.As<SharedValue>()) {
        // The held object is written by the description stored with it.
        return *shared ? WriteJson(shared->Get(), tags) : Json();
    }
    throw JsonError(TypeName(*value.type->info) + " has no JSON form");
}

// Receives a record's fields one by one from its description and appends them in that order. It
// refers to the caller's list, which must outlive it.
class MemberWriter final : public Fields {
public:
    MemberWriter(Json::Object& members, ClassTags tags) : _members(members), _tags(tags) {}

private:
    void Visit(const FieldInfo& field, Value value) override {
        _members.emplace_back(field.name, WriteJson(value, _tags));
    }

    Json::Object& _members;
    ClassTags _tags;
};

Json WriteRecord(Value record, ClassTags tags) {
    Json::Object members;
    if (tags == ClassTags::Honour) {
        // The tag is written only where the object's run-time class differs from the described
        // one. Comparing addresses is enough, since TypeOf keeps a single description per type.
        if (const Value derived = ClassTable::MostDerived(record); derived.type != record.type) {
            members.emplace_back("$type", ClassTable::Find(*derived.type->info)->name);
        }
    }
    MemberWriter writer(members, tags);
    record.type->describe(record.address, writer);
    return members;
}

Json WriteItems(Value list, ClassTags tags) {
    Json::Array items;
    for (std::size_t i = 0; i < list.type->size(list.address); ++i) {
        items.push_back(WriteJson(list.type->at(list.address, i), tags));
    }
    return items;
}

// Member names must be text, so an enumeration key goes by its name, although WriteJson writes an
// enumeration as a number. The integer key 7 becomes "7", and a text key gets no extra quotes.
std::string KeyText(Value key) {
    if (key.type->kind == ValueKind::Enum) {
        return EnumName(key.type->enumerators, key.type->getNumber(key.address));
    }
    const Json json = WriteJson(key);
    return json.IsString() ? json.AsString() : json.ToString();
}

Json WriteEntries(Value map, ClassTags tags) {
    Json::Object members;
    map.type->forEachEntry(map.address,
                           [&](Value key, Value value) { members.emplace_back(KeyText(key), WriteJson(value, tags)); });
    return members;
}

}  // namespace

Json WriteJson(Value source, ClassTags tags) {
    const ValueType& type = *source.type;
    switch (type.kind) {
        case ValueKind::Leaf:
            return WriteLeaf(source, tags);
        case ValueKind::Enum:
            return type.getNumber(source.address);
        case ValueKind::Record:
            return WriteRecord(source, tags);
        case ValueKind::List:
        case ValueKind::Queue:
            return WriteItems(source, tags);
        case ValueKind::Map:
            return WriteEntries(source, tags);
        case ValueKind::Optional:
        case ValueKind::Pointer:
            break;
    }
    // An optional or a pointer acts as a list of at most one element: empty gives null, otherwise
    // the target is written with no wrapping.
    return type.size(source.address) == 0 ? Json() : WriteJson(type.at(source.address, 0), tags);
}

}  // namespace hollyfen
