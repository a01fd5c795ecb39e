#pragma once

#include <span>
#include <string_view>

#include "core/math/BigInteger.h"

/// The bets on offer grow in tiers with the energy held. A tier is named by the energy that opens it.
namespace hollyfen::BetTiers {

/// The highest tier that so much energy opens.
int ReachedWith(const BigInteger& energy);

/// In rising order, and never empty.
std::span<const int> BetsOf(int tier);

/// The bet after `bet`, and the lowest after the highest. One that is not on offer stays.
int NextBet(std::span<const int> bets, int bet);

/// The data storage key of the tier that is kept open.
inline constexpr std::string_view SavedMaxEnergyKey = "SavedMaxEnergy";

/// The tier kept open, as stored.
int OpenTier();

struct KeptTier {
    int tier = 0;
    /// A higher tier has just opened.
    bool rose = false;
};

/// A tier, once opened by the energy held, stays open until the energy runs out. Stores and gives the tier kept open.
KeptTier KeepOpenTier(const BigInteger& energy);

}  // namespace hollyfen::BetTiers
