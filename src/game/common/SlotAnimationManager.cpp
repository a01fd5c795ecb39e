/*
 * Tracks, per currency, the amounts that counters must still hold back. An `AmountInFlight` adds
 * its sum when built and takes it off as parts land, and each change fires a signal so that
 * counters can read `ShownAmount` again.
 */
#include "game/common/SlotAnimationManager.h"

#include <algorithm>

#include "game/common/TavelWallet.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"

namespace hollyfen {

BigInteger SlotAnimationManager::ShownAmount(TavelCurrencyType type) const {
    const BigInteger held = GetManager<TavelWallet>().GetCurrency(type);
    const auto inFlight = _inFlight.find(type);
    // The player may spend what has not been seen to arrive yet; that must not read as a debt.
    return inFlight != _inFlight.end() ? std::max(held - inFlight->second, std::min<BigInteger>(held, 0)) : held;
}

void SlotAnimationManager::AddInFlight(TavelCurrencyType type, const BigInteger& amount) {
    if (!amount.IsZero()) {
        _inFlight[type] += amount;
        Signals::Fire(AmountInFlightSignal{type, amount < 0});
    }
}

AmountInFlight::AmountInFlight(TavelCurrencyType type, const BigInteger& amount)
    : _manager(GetManager<SlotAnimationManager>()), _type(type), _remaining(std::max<BigInteger>(amount, 0)) {
    _manager->AddInFlight(_type, _remaining);
}

void AmountInFlight::Land(const BigInteger& amount) {
    // Capped, so landing 50 of a remaining 30 takes off 30. It must be a copy, since the
    // destructor passes `_remaining` itself, which the next line changes.
    const BigInteger landed = std::min(amount, _remaining);
    _remaining -= landed;
    if (_manager) {
        _manager->AddInFlight(_type, -landed);
    }
}

}  // namespace hollyfen
