#include "game/framework/DataStorage.h"

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {
namespace {

const ClassEntry savedClass = SavedClass<DataStorage>("GamesCore.DataStorage");

}  // namespace

Value DataStorage::Inspect(std::string_view key) const {
    const auto found = _data.find(key);
    return found != _data.end() ? found->second.Get() : Value();
}

void DataStorage::Describe(Fields& fields) {
    fields("_data", _data);
}

void DataStorage::Put(std::string_view key, SharedValue value) {
    _data.insert_or_assign(std::string(key), std::move(value));
}

std::shared_ptr<void> DataStorage::Find(std::string_view key, const std::type_info& type, bool mayBeNone) const {
    const auto found = _data.find(key);
    if (found == _data.end()) {
        return nullptr;
    }
    const SharedValue& value = found->second;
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
