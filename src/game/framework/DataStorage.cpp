/*
 * Keeps values in a sorted map, which is what gets saved, and answers reads through a hash index
 * of pointers into it. Lookup fills that index on first use, and both the typed and the untyped
 * reads go through it.
 */
#include "game/framework/DataStorage.h"

#include <utility>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {
namespace {

const ClassEntry savedClass = SavedClass<DataStorage>("GamesCore.DataStorage");

}  // namespace

Value DataStorage::Inspect(std::string_view key) const {
    const SharedValue* found = Lookup(key);
    return found != nullptr ? found->Get() : Value();
}

// The index holds pointers and key views into _data, so it is dropped before the fields are
// visited.
void DataStorage::Describe(Fields& fields) {
    // A load makes the table anew.
    _index = {};
    ++_revision;
    fields("_data", _data);
}

void DataStorage::Put(std::string_view key, SharedValue value) {
    ++_revision;
    const auto [entry, added] = _data.insert_or_assign(std::string(key), std::move(value));
    // Overwriting keeps the map's node, so an indexed pointer stays good. A new key is indexed by
    // the map's own string, since the caller's may not last.
    if (added && _index.made) {
        _index.values.emplace(entry->first, &entry->second);
    }
}

const SharedValue* DataStorage::Lookup(std::string_view key) const {
    if (!std::exchange(_index.made, true)) {
        _index.values.reserve(_data.size());
        for (const auto& [name, value] : _data) {
            _index.values.emplace(name, &value);
        }
    }
    const auto found = _index.values.find(key);
    return found != _index.values.end() ? found->second : nullptr;
}

std::shared_ptr<void> DataStorage::Find(std::string_view key, const std::type_info& type, bool mayBeNone) const {
    const SharedValue* found = Lookup(key);
    if (found == nullptr) {
        return nullptr;
    }
    const SharedValue& value = *found;
    // An empty value has no type to compare: it reads as null if mayBeNone, and otherwise raises
    // the error.
    if (value ? *value.type->info != type : !mayBeNone) {
        throw InvalidCastError(fmt::format("The stored value '{}' is no {}", key, TypeName(type)));
    }
    return value.object;
}

std::optional<int> DataStorage::FindNumber(std::string_view key) const {
    if (const Value value = Inspect(key); value && value.type->kind == ValueKind::Enum) {
        return value.type->getNumber(value.address);
    }
    const auto number = TryGetShared<int>(key);
    return number ? std::optional(*number) : std::nullopt;
}

}  // namespace hollyfen
