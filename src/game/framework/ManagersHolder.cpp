#include "game/framework/ManagersHolder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/framework/SignalSystem.h"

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

    /// Whether the entry's key is, or derives from, the type wanted. What the object is not, its key is not either;
    /// that answer is not kept for the pair, since another object under the same key may be more.
    bool Fits(const Entry& entry, const Key& wanted) {
        const std::pair pair{entry.key.type, wanted.type};
        if (const auto known = fits.find(pair); known != fits.end()) {
            return known->second;
        }
        if (!wanted.holds(*ObjectOf(entry))) {
            return false;
        }
        return fits.emplace(pair, wanted.catchesPointer(entry.key.throwPointer)).first->second;
    }

    static bool IsLive(const std::optional<Entry>& entry) { return entry && (entry->kept || entry->borrowed); }

    static IGameManager* ObjectOf(const Entry& entry) { return entry.kept ? entry.kept.get() : entry.borrowed.Get(); }

    std::size_t Search(const Key& wanted, GetManagerFilter filter) {
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            const auto& entry = slots[slot];
            if (IsLive(entry) && (*entry->key.type == *wanted.type ||
                                  (filter == GetManagerFilter::AnyAssignable && Fits(*entry, wanted)))) {
                return slot;
            }
        }
        return NotFound;
    }

    /// Any change of the keys may change what a lookup finds.
    void Changed() { found.clear(); }

    static constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

    /// A manager whose entry was replaced or removed stays alive until the game restarts, so that the references that
    /// found it go on using it until then; only the restart makes them look again. One whose life has ended, the last
    /// game's, goes at once.
    void Retire(std::optional<Entry> entry) {
        if (entry && entry->kept && entry->kept->IsAlive()) {
            retired.push_back(std::move(entry->kept));
        }
    }

    std::vector<std::optional<Entry>> slots;
    std::vector<std::size_t> freeSlots;
    std::vector<std::shared_ptr<IGameManager>> retired;
    std::map<std::pair<const std::type_info*, const std::type_info*>, bool> fits;
    /// The slot that a lookup of a type finds, or `NotFound`, so that a lookup made every frame does not walk the
    /// table. A miss stays a miss until the keys change; a hit whose borrowed manager has died is looked for again.
    std::unordered_map<std::type_index, std::size_t> found;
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
    table.Retire(std::exchange(table.slots[slot], Table::Entry{key, manager, std::move(keeper)}));
    table.Changed();
}

void ManagersHolder::RemoveManager(const IGameManager& manager) {
    Table& table = Managers();
    if (const auto slot = table.SlotOf(typeid(manager)); slot != table.slots.end()) {
        table.freeSlots.push_back(static_cast<std::size_t>(slot - table.slots.begin()));
        table.Retire(std::exchange(*slot, std::nullopt));
        table.Changed();
    }
}

IGameManager* ManagersHolder::Find(const Key& wanted, GetManagerFilter filter) {
    Table& table = Managers();
    if (filter != GetManagerFilter::AnyAssignable) {
        const std::size_t slot = table.Search(wanted, filter);
        return slot != Table::NotFound ? Table::ObjectOf(*table.slots[slot]) : nullptr;
    }
    const auto [known, isNew] = table.found.try_emplace(*wanted.type, Table::NotFound);
    if (!isNew && (known->second == Table::NotFound ||
                   (known->second < table.slots.size() && Table::IsLive(table.slots[known->second])))) {
        return known->second != Table::NotFound ? Table::ObjectOf(*table.slots[known->second]) : nullptr;
    }
    known->second = table.Search(wanted, filter);
    return known->second != Table::NotFound ? Table::ObjectOf(*table.slots[known->second]) : nullptr;
}

bool ManagersHolder::HasBus() {
    return TryGetManager<ISignalSystem>() != nullptr;
}

std::shared_ptr<IGameManager> ManagersHolder::FindKept(const std::type_info& key) {
    const auto slot = Managers().SlotOf(key);
    return slot != Managers().slots.end() ? (*slot)->kept : nullptr;
}

void ManagersHolder::EndManagers() {
    for (const auto& entry : Managers().slots) {
        if (entry && entry->kept) {
            entry->kept->EndLifetime();
        }
    }
    // The game that used them is over. They go last, since their destructors may use the registry.
    const auto retired = std::exchange(Managers().retired, {});
    for (const auto& manager : retired) {
        manager->EndLifetime();
    }
}

void ManagersHolder::Clear() {
    ++_clears;
    EndManagers();
    Table& table = Managers();
    table.Changed();
    table.freeSlots.clear();
    while (!table.slots.empty()) {
        const auto last = std::move(table.slots.back());
        table.slots.pop_back();
        table.Changed();
    }
}

}  // namespace hollyfen
