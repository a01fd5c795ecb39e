#pragma once

#include <vector>

namespace hollyfen {

/// The reel symbols. A symbol's value is also the index of its reward sound.
enum class SlotMachineItem {
    Money = 0,
    Wallet = 1,
    Raid = 2,
    Jackpot = 3,
    Dressing = 4,
    Energy = 5,
    Key = 6,
    Event = 7,
    Tournament = 8,
    /// The masquerade raid.
    Halloween = 9,
    TrueOrFalse = 10,
};

inline constexpr int ReelCount = 3;

/// The symbols on the pay line, left to right.
using SlotLine = std::vector<SlotMachineItem>;

}  // namespace hollyfen
