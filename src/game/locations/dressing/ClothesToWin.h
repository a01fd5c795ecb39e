#pragma once

#include <vector>

#include "game/common/GirlClothesItem.h"
#include "game/locations/dressing/DressingPanelItemsListConfig.h"

namespace hollyfen {

/// The indexes of the panel's items that a girl in these states can still win. With none, she is offered no more.
std::vector<int> ClothesToWin(const DressingPanelItemsListConfig& panel, const std::vector<GirlClothesItem>& states);

}  // namespace hollyfen
