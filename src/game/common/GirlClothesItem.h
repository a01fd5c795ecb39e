#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/ClothesItemType.h"

namespace hollyfen {

/// The saved state of one clothes item of one girl.
struct GirlClothesItem {
    bool IsWorn() const { return isAvailable && isDressed; }

    void Describe(Fields& fields);

    ClothesItemType type = ClothesItemType::Accessories;
    /// The item has been won.
    bool isAvailable = false;
    bool isDressed = false;
};

struct GirlClothesItems {
    void Describe(Fields& fields);

    std::vector<GirlClothesItem> items;
};

/// A single skin, and whether it is on.
struct ClothesItem {
    void Describe(Fields& fields);

    std::string skinName;
    bool isDressed = false;
};

}  // namespace hollyfen
