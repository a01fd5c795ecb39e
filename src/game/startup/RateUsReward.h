#pragma once

#include <cstddef>

#include "game/framework/OwedRewards.h"

namespace hollyfen {

/// The thanks for rating the game: energy, owed from the moment a star is chosen until its overlay has shown it.
namespace RateUsReward {

inline constexpr int Energy = 10;

/// A rating of four stars or more leads to the store, and a lower one to support.
bool LeadsToStore(std::size_t stars);

/// Notes the reward as owed.
[[nodiscard]] OwedRewards::Debt Owe();

/// The player has come back from the store, whose leaving paid the reward so that the save made on pausing holds it.
/// Takes the energy back out of the wallet and owes it again, to be paid once its overlay plays.
[[nodiscard]] OwedRewards::Debt OweAgainAfterStore();

}  // namespace RateUsReward
}  // namespace hollyfen
