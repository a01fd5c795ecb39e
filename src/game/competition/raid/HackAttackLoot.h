#pragma once

#include <array>

namespace hollyfen {

/// The most that a raid can take from a player with that balance: the smaller of the victim's share and the bet's
/// draw.
int HackAttackLootCap(float maxStealPercent, int victimBalance, int drawnForBet);

/// The loot of one raid in three parts, in the order the picks find them. Each part is about a third, none is more than
/// what remains, and together they are the cap.
std::array<int, 3> SplitHackAttackLoot(int cap);

/// The raid scene for a player whose furthest location is that index: of that location, the one before or the one
/// after, among the first nine.
int DrawHackAttackRaidScene(int maxLocationIndex);

}  // namespace hollyfen
