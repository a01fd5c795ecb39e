#include "game/framework/ManagersHolder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace hollyfen {

struct ManagersHolder::Table {
    struct Entry {
        Key key;
        Weak<IGameManager> borrowed;
        std::shared_ptr<IGameManager> kept;
    };

    auto SlotOf(const std::type_info& type) {
        return std::ranges::find_if(slots, [&](const auto& entry) { return entry && *entry->key.type == type; });
    }

    bool Fits(const Key& key, const Key& wanted) {
        const auto [known, isNew] = fits.try_emplace({key.type, wanted.type});
        if (isNew) {
            known->second = wanted.catchesPointer(key.throwPointer);
        }
        return known->second;
    }

    std::vector<std::optional<Entry>> slots;
    std::vector<std::size_t> freeSlots;
    std::map<std::pair<const std::type_info*, const std::type_info*>, bool> fits;
};

ManagersHolder::Table& ManagersHolder::Managers() {
    static Table table;
    return table;
}

void ManagersHolder::Add(const Key& key, IGameManager& manager, std::shared_ptr<IGameManager> keeper) {
    Table& table = Managers();
    auto slot = static_cast<std::size_t>(table.SlotOf(*key.type) - table.slots.begin());
    if (slot == table.slots.size()) {
        if (table.freeSlots.empty()) {
            table.slots.emplace_back();
        } else {
            slot = table.freeSlots.back();
            table.freeSlots.pop_back();
        }
    }
    // The replaced manager goes last, since its destructor may use the registry.
    const auto replaced = std::exchange(table.slots[slot], Table::Entry{key, manager, std::move(keeper)});
}

void ManagersHolder::RemoveManager(const IGameManager& manager) {
    Table& table = Managers();
    if (const auto slot = table.SlotOf(typeid(manager)); slot != table.slots.end()) {
        table.freeSlots.push_back(static_cast<std::size_t>(slot - table.slots.begin()));
        const auto removed = std::exchange(*slot, std::nullopt);
    }
}

IGameManager* ManagersHolder::Find(const Key& wanted, GetManagerFilter filter) {
    Table& table = Managers();
    for (const auto& entry : table.slots) {
        if (!entry || (!entry->kept && !entry->borrowed)) {
            continue;
        }
        if (*entry->key.type == *wanted.type ||
            (filter == GetManagerFilter::AnyAssignable && table.Fits(entry->key, wanted))) {
            return entry->kept ? entry->kept.get() : entry->borrowed.Get();
        }
    }
    return nullptr;
}

std::shared_ptr<IGameManager> ManagersHolder::FindKept(const std::type_info& key) {
    const auto slot = Managers().SlotOf(key);
    return slot != Managers().slots.end() ? (*slot)->kept : nullptr;
}

void ManagersHolder::EndManagers() {
    ++_restarts;
    for (const auto& entry : Managers().slots) {
        if (entry && entry->kept) {
            entry->kept->EndLifetime();
        }
    }
}

void ManagersHolder::Clear() {
    EndManagers();
    Table& table = Managers();
    table.freeSlots.clear();
    while (!table.slots.empty()) {
        const auto last = std::move(table.slots.back());
        table.slots.pop_back();
    }
}

}  // namespace hollyfen
