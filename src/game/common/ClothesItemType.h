/*
 * Numbers the four kinds of clothes item explicitly, from 0 to 3.
 */
#pragma once

namespace hollyfen {

enum class ClothesItemType { Accessories = 0, Shirt = 1, Skirt = 2, Shoes = 3 };

}  // namespace hollyfen
