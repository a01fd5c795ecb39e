/*
 * Fills bags: PutItem runs three checks in turn, and the first that objects logs a warning and
 * leaves the contents unchanged. The caller gets no result either way.
 */
#include "game/framework/inventory/Bag.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"

namespace hollyfen {

Bag::Bag() : Bag(DefaultSize, ERareType::Poor, 0, "Bag", fmt::format("Bag with {} slots", DefaultSize), true) {}

Bag::Bag(int size, ERareType rarity, int price, std::string name, std::string text, bool sellable) : bagSize(size) {
    rareType = rarity;
    cost = price;
    itemName = std::move(name);
    description = std::move(text);
    canBySold = sellable;
}

void Bag::PutItem(std::shared_ptr<BaseItem> item) {
    const auto* bag = dynamic_cast<const Bag*>(item.get());
    // The pointer test keeps an empty bag out of itself, which the count test alone would let
    // through.
    if (bag != nullptr && (bag == this || bag->CountItemInBag() > 0)) {
        Log::Warning("Can not be put in a bag this item!");
    } else if (CountItemInBag() >= bagSize) {
        Log::Warning("_items.Count {}  bagSize {}", CountItemInBag(), bagSize);
    } else if (std::ranges::any_of(_items, [&](const auto& held) { return held->Equals(item.get()); })) {
        // Sameness goes by database id, so a different object with an id already held is refused
        // too.
        Log::Warning("This Container has that Item!");
    } else {
        _items.push_back(std::move(item));
    }
}

}  // namespace hollyfen
