#pragma once

#include <chrono>
#include <string_view>

#include "core/math/BigInteger.h"
#include "core/time/DateTime.h"
#include "core/wire/TavelCurrencyType.h"

namespace hollyfen {

/// A gift of the shop that can be taken once a day. The date that it comes back is stored, so that the wait goes on
/// across restarts.
class FreeShopGift {
public:
    static constexpr std::chrono::hours Cooldown{24};
    static constexpr std::string_view FreeMoneyNextDateKey = "FreeMoneyNextDate";
    static constexpr std::string_view FreeEnergyNextDateKey = "FreeEnergyNextDate";
    static constexpr int FreeEnergyAmount = 1;

    /// Coins at the player's level, as the shop's configuration says.
    static FreeShopGift Money();
    static FreeShopGift Energy();

    FreeShopGift(std::string_view nextDateKey, TavelCurrencyType currency)
        : _nextDateKey(nextDateKey), _currency(currency) {}

    /// Now, for a gift that was never taken.
    DateTime NextDate() const;
    bool IsAvailable() const;
    /// What taking it now pays.
    BigInteger Amount() const;
    /// Credits the gift and starts the wait. Nothing, and none paid, while it is not available.
    BigInteger Take() const;

private:
    std::string_view _nextDateKey;
    TavelCurrencyType _currency;
};

}  // namespace hollyfen
