/*
 * Goes through the panel's items in order and keeps the indexes of those whose type has a state
 * that is not yet available, while a type without any state is left out.
 */
#include "game/locations/dressing/ClothesToWin.h"

#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

std::vector<int> ClothesToWin(const DressingPanelItemsListConfig& panel, const std::vector<GirlClothesItem>& states) {
    std::vector<int> indexes;
    for (std::size_t index = 0; index < panel.dressingPanelItems.size(); ++index) {
        const GirlClothesItem* state = FindBy(states, &GirlClothesItem::type, panel.dressingPanelItems[index].type);
        if (state != nullptr && !state->isAvailable) {
            indexes.push_back(static_cast<int>(index));
        }
    }
    return indexes;
}

}  // namespace hollyfen
