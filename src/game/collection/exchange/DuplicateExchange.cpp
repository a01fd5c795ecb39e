/*
 * Carries out a purchase at the exchange: it checks the lock, the offer and the stars, then draws
 * the rewards, moves the currencies, stamps the time and asks for a save.
 */
#include "game/collection/exchange/DuplicateExchange.h"

#include "core/time/Clock.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {

DateTime LastDuplicatePurchase() {
    return GetManager<DataStorage>().TryGetData<DateTime>(DuplicateCooldownKey, DateTime::MinValue());
}

std::optional<DuplicatePurchase> BuyDuplicateOffer(const DuplicateExchangeConfig::DuplicateItem& item,
                                                   int maxLocationIndex) {
    auto& wallet = GetManager<TavelWallet>();
    // The checks come before the draw, so a refused purchase changes no currency and starts no
    // lock.
    if (!IsDuplicateExchangeOpen(LastDuplicatePurchase(), Clock::Now()) ||
        !IsDuplicateOfferOpen(item, maxLocationIndex) ||
        wallet.GetCurrency(TavelCurrencyType::DuplicateStars) < item.price) {
        return std::nullopt;
    }
    DuplicatePurchase purchase{DrawDuplicateRewards(item)};
    // Indexes 0 and 1 rely on DrawDuplicateRewards listing the coins before the energy.
    wallet.Increase(TavelCurrencyType::Money, purchase.rewards.at(0).Amount());
    wallet.Increase(TavelCurrencyType::Energy, purchase.rewards.at(1).Amount());
    wallet.Decrease(TavelCurrencyType::DuplicateStars, item.price);
    GetManager<DataStorage>().PutData(DuplicateCooldownKey, Clock::Now());
    // Fired last, so that the save takes in the wallet and the lock together.
    Signals::Fire<SaveGameSignal>();
    return purchase;
}

}  // namespace hollyfen
