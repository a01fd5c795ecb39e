/*
 * Works out when a shop gift is due, what it pays and how it is taken. Money and Energy differ
 * only in storage key and currency, and all lasting state is the date under that key.
 */
#include "game/shop/FreeShopGift.h"

#include "core/time/Clock.h"
#include "game/common/InappShopConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"

namespace hollyfen {

FreeShopGift FreeShopGift::Money() {
    return {FreeMoneyNextDateKey, TavelCurrencyType::Money};
}

FreeShopGift FreeShopGift::Energy() {
    return {FreeEnergyNextDateKey, TavelCurrencyType::Energy};
}

DateTime FreeShopGift::NextDate() const {
    const auto stored = GetManager<DataStorage>().TryGetData<DateTime>(_nextDateKey);
    // A stored default date counts as never taken, just like a missing one.
    return stored && *stored != DateTime() ? *stored : Clock::Now();
}

bool FreeShopGift::IsAvailable() const {
    return NextDate() <= Clock::Now();
}

BigInteger FreeShopGift::Amount() const {
    if (_currency != TavelCurrencyType::Money) {
        return FreeEnergyAmount;
    }
    const auto shop = GetManager<ConfigManager>().TryGetConfig<InappShopConfig>(InappShopConfig::ConfigName);
    // The level is read at the time of the call, so the same gift can pay differently as the
    // player advances.
    return shop ? GetShopFreeMoney(*shop, GetManager<LocationsProgress>().PlayerLocationLevel()) : BigInteger();
}

BigInteger FreeShopGift::Take() const {
    if (!IsAvailable()) {
        return {};
    }
    const BigInteger amount = Amount();
    // Counts from the moment of taking, not from the old due date, so days missed do not add up.
    GetManager<DataStorage>().PutData(_nextDateKey, Clock::Now() + TimeSpan::FromHours(Cooldown.count()));
    GetManager<TavelWallet>().Increase(_currency, amount);
    // Comes last, so that a save it sets off finds both the new date and the credit.
    Signals::Fire<SaveGameSignal>();
    return amount;
}

}  // namespace hollyfen
