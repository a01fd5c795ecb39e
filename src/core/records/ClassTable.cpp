#include "core/records/ClassTable.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Errors.h"
#include "core/TypeName.h"

namespace hollyfen {
namespace {

std::vector<ClassEntry>& Table() {
    static std::vector<ClassEntry> entries;
    return entries;
}

}  // namespace

ClassEntry ClassTable::Add(const ClassEntry& entry) {
    const auto known = std::ranges::find(Table(), entry.type, &ClassEntry::type);
    if (known == Table().end()) {
        return Table().emplace_back(entry);
    }
    known->name = entry.name.empty() ? known->name : entry.name;
    known->isSaved = known->isSaved || entry.isSaved;
    return *known;
}

std::span<const ClassEntry> ClassTable::Entries() {
    return Table();
}

const ClassEntry* ClassTable::Find(const std::type_info& type) {
    // Every save asks for a few hundred classes, and the table holds as many. Its classes are all added before the
    // game runs, so the first question indexes them, and one added later is still found by the search below.
    static const std::unordered_map<std::type_index, std::size_t> index = [] {
        std::unordered_map<std::type_index, std::size_t> positions;
        for (std::size_t i = 0; i < Table().size(); ++i) {
            positions.emplace(*Table()[i].type->info, i);
        }
        return positions;
    }();
    if (const auto known = index.find(type); known != index.end()) {
        return &Table()[known->second];
    }
    const auto found =
        std::ranges::find_if(Table(), [&](const ClassEntry& entry) { return *entry.type->info == type; });
    return found != Table().end() ? &*found : nullptr;
}

Value ClassTable::MostDerived(Value value) {
    Record* record = value.type->asRecord != nullptr ? value.type->asRecord(value.address) : nullptr;
    if (record == nullptr || typeid(*record) == *value.type->info) {
        return value;
    }
    const ClassEntry* entry = Find(typeid(*record));
    if (entry == nullptr) {
        throw Error(TypeName(typeid(*record)) + " is held as its base class, so it needs a SavedClass or TaggedClass");
    }
    return {dynamic_cast<void*>(record), entry->type};
}

}  // namespace hollyfen
