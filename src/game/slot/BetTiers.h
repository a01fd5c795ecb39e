#pragma once

#include <span>

#include "core/math/BigInteger.h"

/// The bets on offer grow in tiers with the energy held. A tier is named by the energy that opens it.
namespace hollyfen::BetTiers {

/// The highest tier that so much energy opens.
int ReachedWith(const BigInteger& energy);

/// In rising order, and never empty.
std::span<const int> BetsOf(int tier);

/// The bet after `bet`, and the lowest after the highest. One that is not on offer stays.
int NextBet(std::span<const int> bets, int bet);

}  // namespace hollyfen::BetTiers
