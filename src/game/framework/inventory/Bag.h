#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/inventory/BaseItem.h"

namespace hollyfen {

/// An item that holds a limited number of other items.
class Bag final : public BaseItem {
public:
    static constexpr int DefaultSize = 4;

    Bag();
    Bag(int size, ERareType rarity, int price, std::string name, std::string text, bool sellable);

    std::shared_ptr<BaseItem> Copy() const override { return std::make_shared<Bag>(*this); }

    int CountItemInBag() const { return static_cast<int>(_items.size()); }

    /// Refuses with a warning a bag that is not empty, an item that it has no room for, and one that it holds.
    void PutItem(std::shared_ptr<BaseItem> item);

    int bagSize;

private:
    std::vector<std::shared_ptr<BaseItem>> _items;
};

/// Everything that one character carries.
struct Inventory {
    std::vector<std::shared_ptr<BaseItem>> items;
};

}  // namespace hollyfen
