#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/inventory/BaseItem.h"

namespace hollyfen {

/// What to look for in an item database. The defaults match every item that has a cost of 0 or more.
struct SearchPattern {
    bool Matches(const BaseItem& item) const;

    /// Matches the ids that contain these digits.
    int id = 0;
    std::string name;
    std::string desc;
    ERareType rareType = ERareType::Unknown;
    int minCost = 0;
    int maxCost = std::numeric_limits<int>::max();
};

/// Every kind of item, once each, for copies to be made from.
class ItemDatabase {
public:
    using Items = std::vector<std::shared_ptr<BaseItem>>;

    int Count() const { return static_cast<int>(_items.size()); }
    bool HasItem(int id) const { return Find(id) != nullptr; }
    /// Also gives a copy of the item, or nothing.
    bool HasItem(int id, std::shared_ptr<BaseItem>& copy) const {
        copy = GetCopyItemByID(id);
        return copy != nullptr;
    }

    /// Does nothing when the item's id is taken.
    void Add(std::shared_ptr<BaseItem> item);
    void Remove(const BaseItem& item);

    /// These two raise an argument error for an index outside the list.
    void RemoveAt(int index);
    const std::shared_ptr<BaseItem>& GetItem(int index) const;

    /// Nothing for an unknown id.
    std::shared_ptr<BaseItem> GetCopyItemByID(int id) const;

    void SortAlphabeticallyAtoZ();
    const Items& GetAllItem() const { return _items; }
    Items GetAllItem(const SearchPattern& pattern) const;

private:
    const BaseItem* Find(int id) const;
    Items::const_iterator At(int index) const;

    Items _items;
};

}  // namespace hollyfen
