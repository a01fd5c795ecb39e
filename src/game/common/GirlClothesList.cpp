/*
 * Turns the states of a girl's clothes into the list of skins that shows her, and adds states for
 * items that have none. States and wardrobe items are matched by type, not by position.
 */
#include "game/common/GirlClothesList.h"

#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

std::vector<std::string> ClothesItemsListConfig::SkinsFor(const std::vector<GirlClothesItem>& states) const {
    std::vector<std::string> skins;
    for (const GirlClothesItem& state : states) {
        // A state whose type is not in the wardrobe adds no skin. An item without a state adds
        // none either, not even its default skins, so missing states have to be added before this
        // is called.
        if (const ClothesItemConfig* item = FindBy(items, &ClothesItemConfig::type, state.type)) {
            const auto& look = state.IsWorn() ? item->specialSkins : item->defaultSkins;
            skins.insert(skins.end(), look.begin(), look.end());
        }
    }
    return skins;
}

void ClothesItemsListConfig::AddMissingStates(std::vector<GirlClothesItem>& states) const {
    for (const ClothesItemConfig& item : items) {
        if (!Includes(states, item.type, &GirlClothesItem::type)) {
            // Only the type is given, so both flags keep their default of false.
            states.push_back({item.type});
        }
    }
}

const ClothesItemsListConfig* GirlClothesList::Find(int girlId) const {
    return FindBy(girls, &ClothesItemsListConfig::girlId, girlId);
}

void ClothesItemConfig::Describe(Fields& fields) {
    fields("type", type);
    fields("defaultSkins", defaultSkins);
    fields("specialSkins", specialSkins);
}

void ClothesItemsListConfig::Describe(Fields& fields) {
    fields("girlId", girlId);
    fields("items", items);
}

void GirlClothesList::Describe(Fields& fields) {
    fields("girls", girls);
}

}  // namespace hollyfen
