#pragma once

#include <array>

namespace hollyfen {

enum class BonusSlotMachineItem { Anchor = 0, Circle = 1, Cocktail = 2, Girl1 = 3, Girl2 = 4, Joker = 5, Bonus = 6 };

/// What the bonus machine's reels show, left to right.
using BonusSlotLine = std::array<BonusSlotMachineItem, 3>;

}  // namespace hollyfen
