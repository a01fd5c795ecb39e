#pragma once

#include <cstdint>
#include <string>

#include "game/common/BonusSlotMachineItem.h"

namespace hollyfen {

struct BonusSlotMachineConfig;

/// What a line of the bonus machine is, for its payout and for which cells celebrate it.
enum class BonusLineKind { Nothing, Triple, BonusTriple, Jokers, Mixed };

BonusLineKind KindOf(const BonusSlotLine& line);

/// The coins that a line pays for a bet. A Bonus triple pays by the wheel, so this gives nothing for it: see
/// `BonusWheelWin`. A factor times the bet is worked out in single precision and cut to a whole number, as the shipped
/// tables were balanced that way.
std::int64_t BonusLineWin(const BonusSlotMachineConfig& config, const BonusSlotLine& line, std::int64_t bet);

/// The base bet of the quest reached, the last one past the list's end, times the player's step. Nothing without bets.
std::int64_t BonusBet(const BonusSlotMachineConfig& config, int questNumber, int step);

/// A wheel's multiplier times the bet, exactly.
inline std::int64_t BonusWheelWin(int multiplier, std::int64_t bet) {
    return static_cast<std::int64_t>(multiplier) * bet;
}

/// The wheel draws from 0 to its total weight inclusive, so the first row covers one value more. No row: 0.
int DrawWheelMultiplier(const BonusSlotMachineConfig& config);

/// Where the wheel comes to rest for sector `k` of `sectors`, in degrees: the middle of the sector before it.
float WheelSectorAngle(int k, int sectors);

/// A factor as the paytable writes it, with a point in every language: "2.5", "3", never "3.0".
std::string TrimFloat(float factor);

/// A wheel win of this multiplier or more gets the big-win show.
inline constexpr int BigWinMultiplier = 10;

}  // namespace hollyfen
