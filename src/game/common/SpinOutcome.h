#pragma once

#include <optional>

#include "core/math/BigInteger.h"
#include "game/common/ISlotRewardProvider.h"
#include "game/common/SlotMachineItem.h"

// What a pay line is worth.

namespace hollyfen {

/// What the triples earn in a running tournament.
namespace TournamentPointsPerBet {
inline constexpr int Dressing = 2;
inline constexpr int Raid = 3;
inline constexpr int Symbols = 5;
}  // namespace TournamentPointsPerBet

int CountOf(const SlotLine& line, SlotMachineItem item);

/// The symbol that fills the line, if one does.
std::optional<SlotMachineItem> TripleOf(const SlotLine& line);

bool HasCoins(const SlotLine& line);

/// No coins and no feature to wait for. Three `Tournament` count as that, since their points are added at once.
bool IsNoReward(const SlotLine& line);

/// The symbol whose feature the line starts. While `eventPaysAnyCount`, a single event symbol is enough.
std::optional<SlotMachineItem> FeatureOf(const SlotLine& line, bool eventPaysAnyCount);

BigInteger CoinsPerBet(const SlotLine& line, ISlotRewardProvider& rewards, int level);

/// The jackpot is priced one level below the coins.
BigInteger JackpotPerBet(ISlotRewardProvider& rewards, int playerLevel);

}  // namespace hollyfen
