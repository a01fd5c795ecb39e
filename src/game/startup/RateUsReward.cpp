/*
 * Sorts ratings and books the energy reward as a debt.
 */
#include "game/startup/RateUsReward.h"

#include "game/common/TavelWallet.h"

namespace hollyfen::RateUsReward {
namespace {

constexpr std::size_t StarsForTheStore = 4;

}  // namespace

bool LeadsToStore(std::size_t stars) {
    return stars >= StarsForTheStore;
}

OwedRewards::Debt Owe() {
    return OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Energy, Energy));
}

OwedRewards::Debt OweAgainAfterStore() {
    // Taken out first because the new debt pays the same 10 again; otherwise the player would end
    // up with 20.
    GetManager<TavelWallet>().Decrease(TavelCurrencyType::Energy, Energy);
    return Owe();
}

}  // namespace hollyfen::RateUsReward
