#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/ClothesItemType.h"
#include "game/common/GirlClothesItem.h"

namespace hollyfen {

/// The skins of a girl's figure without and with one clothes item.
struct ClothesItemConfig {
    void Describe(Fields& fields);

    ClothesItemType type = ClothesItemType::Accessories;
    std::vector<std::string> defaultSkins;
    std::vector<std::string> specialSkins;
};

/// One girl's wardrobe.
struct ClothesItemsListConfig {
    /// The skins that together show her in these states.
    std::vector<std::string> SkinsFor(const std::vector<GirlClothesItem>& states) const;
    /// Appends a state, neither won nor worn, for every item that has none.
    void AddMissingStates(std::vector<GirlClothesItem>& states) const;

    void Describe(Fields& fields);

    int girlId = 0;
    std::vector<ClothesItemConfig> items;
};

/// The configuration "DressingItems".
struct GirlClothesList {
    /// Null for a girl without a wardrobe.
    const ClothesItemsListConfig* Find(int girlId) const;

    void Describe(Fields& fields);

    std::vector<ClothesItemsListConfig> girls;
};

}  // namespace hollyfen
