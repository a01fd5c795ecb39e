/*
 * Two parallel tables turn energy into a tier and a tier into the bets on offer, while
 * KeepOpenTier stores the tier reached so that a mere drop in energy closes no bets.
 */
#include "game/slot/BetTiers.h"

#include <algorithm>
#include <array>

#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen::BetTiers {
namespace {

constexpr std::array Bets{1, 2, 3, 5, 7, 10, 25, 50};
constexpr std::array EnergyForBet{0, 0, 0, 50, 70, 100, 250, 500};

// Counts the bets whose threshold is at most `energy`: 80 gives 5, so ReachedWith yields 70 and
// BetsOf(70) ends at bet 7. Negative energy counts as 0, which keeps the count at 3 or more and
// the index in ReachedWith valid.
std::size_t BetsOpenedBy(int energy) {
    return static_cast<std::size_t>(std::ranges::upper_bound(EnergyForBet, std::max(energy, 0)) - EnergyForBet.begin());
}

}  // namespace

int ReachedWith(const BigInteger& energy) {
    return EnergyForBet.at(BetsOpenedBy(energy.ToInt32Clamped()) - 1);
}

std::span<const int> BetsOf(int tier) {
    return std::span(Bets).first(BetsOpenedBy(tier));
}

int NextBet(std::span<const int> bets, int bet) {
    auto found = std::ranges::find(bets, bet);
    if (found == bets.end()) {
        return bet;
    }
    return ++found != bets.end() ? *found : bets.front();
}

int OpenTier() {
    return GetManager<DataStorage>().TryGetData(SavedMaxEnergyKey, 0);
}

KeptTier KeepOpenTier(const BigInteger& energy) {
    auto& storage = GetManager<DataStorage>();
    if (energy.IsZero()) {
        storage.PutData(SavedMaxEnergyKey, 0);
    }
    const int reached = ReachedWith(energy);
    if (OpenTier() < reached) {
        storage.PutData(SavedMaxEnergyKey, reached);
        return {reached, true};
    }
    return {OpenTier(), false};
}

}  // namespace hollyfen::BetTiers
