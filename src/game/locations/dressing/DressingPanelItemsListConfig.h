#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/ClothesItemType.h"

namespace hollyfen {

struct DressingPanelItem {
    void Describe(Fields& fields);

    ClothesItemType type = ClothesItemType::Accessories;
    std::string cardSprite;
    std::string panelSprite;
};

/// The configuration "DressingPanelItems": the clothes types on offer, in the order of the panel and the reward cards.
struct DressingPanelItemsListConfig {
    void Describe(Fields& fields);

    std::vector<DressingPanelItem> dressingPanelItems;
};

}  // namespace hollyfen
