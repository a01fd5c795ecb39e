#pragma once

namespace hollyfen {

/// The main screen's three containers, from left to right.
enum class ContainerType { DailyBonus = 0, SlotMachine = 1, Location = 2 };

}  // namespace hollyfen
