/*
 * Turns an item into display text and merges items of one kind into a stack.
 */
#include "game/framework/inventory/BaseItem.h"

#include <fmt/core.h>

#include "core/records/EnumNames.h"

namespace hollyfen {

std::string BaseItem::ToString() const {
    return fmt::format("{}    Type {} \n{}\n{}", itemName, EnumName(rareType), description,
                       canBySold ? std::to_string(cost) : "Cant sold this item");
}

bool BaseItem::TryStack(std::shared_ptr<BaseItem>& item) {
    // A new item stands at 2 of 2, so it accepts nothing until its maximum is raised.
    if (!Equals(item.get()) || _curCountItemInStack >= _maxCountItemInStack) {
        return false;
    }
    ++_curCountItemInStack;
    item.reset();
    return true;
}

}  // namespace hollyfen
