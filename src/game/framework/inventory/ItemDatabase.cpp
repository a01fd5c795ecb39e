/*
 * Keeps a list of prototype items, unique by database id, and answers lookups by id, index or
 * pattern. Lookups by id go through Find and those by index through At, which checks the range for
 * its callers.
 */
#include "game/framework/inventory/ItemDatabase.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/text/Strings.h"

namespace hollyfen {

bool SearchPattern::Matches(const BaseItem& item) const {
    // The id is compared as digits: 12 finds 12, 112 and 120, and 0 or less leaves the id out of
    // the test.
    return (id <= 0 || Contains(std::to_string(item.databaseID), std::to_string(id))) &&
           ContainsIgnoreCase(item.itemName, name) && ContainsIgnoreCase(item.description, desc) &&
           (rareType == ERareType::Unknown || item.rareType == rareType) && item.cost >= minCost &&
           item.cost <= maxCost;
}

void ItemDatabase::Add(std::shared_ptr<BaseItem> item) {
    if (!HasItem(item->databaseID)) {
        _items.push_back(std::move(item));
    }
}

void ItemDatabase::Remove(const BaseItem& item) {
    // The id is copied out first, because the item passed in may be one that this list owns and is
    // about to free.
    std::erase_if(_items, [id = item.databaseID](const auto& held) { return held->databaseID == id; });
}

void ItemDatabase::RemoveAt(int index) {
    _items.erase(At(index));
}

const std::shared_ptr<BaseItem>& ItemDatabase::GetItem(int index) const {
    return *At(index);
}

std::shared_ptr<BaseItem> ItemDatabase::GetCopyItemByID(int id) const {
    const BaseItem* item = Find(id);
    // Copy is virtual, so a stored Weapon comes back as a Weapon.
    return item != nullptr ? item->Copy() : nullptr;
}

void ItemDatabase::SortAlphabeticallyAtoZ() {
    // Capitals sort before small letters, so "Zebra" precedes "apple". Indexes taken before the
    // sort may now mean other items.
    std::ranges::sort(_items, {}, &BaseItem::itemName);
}

ItemDatabase::Items ItemDatabase::GetAllItem(const SearchPattern& pattern) const {
    Items found;
    // The result shares the stored items, so changing one of them changes the database.
    std::ranges::copy_if(_items, std::back_inserter(found), [&](const auto& item) { return pattern.Matches(*item); });
    return found;
}

const BaseItem* ItemDatabase::Find(int id) const {
    const auto item = std::ranges::find(_items, id, &BaseItem::databaseID);
    return item != _items.end() ? item->get() : nullptr;
}

ItemDatabase::Items::const_iterator ItemDatabase::At(int index) const {
    // An index equal to the count is refused as well, so the end is never erased or read.
    if (index < 0 || index >= Count()) {
        throw ArgumentError(fmt::format("There is no item {} among {}", index, Count()));
    }
    return _items.begin() + index;
}

}  // namespace hollyfen
