#pragma once

#include <map>

#include "core/async/Weak.h"
#include "core/math/BigInteger.h"
#include "core/wire/TavelCurrencyType.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// What is still on its way to the counters of a currency has changed.
struct AmountInFlightSignal {
    TavelCurrencyType currencyType = TavelCurrencyType::Money;
    /// Some of it has arrived, as opposed to set off.
    bool landed = false;
};

/// Knows whether a reward overlay is up, and what the overlays have yet to show arriving.
class SlotAnimationManager final : public IGameManager {
public:
    /// A flag and no count: of two overlays, the first to finish clears it.
    bool AnyAnimationActive() const { return _anyAnimationActive; }
    void SetAnyAnimationActive(bool active) { _anyAnimationActive = active; }

    /// What counters show: the wallet's amount without what is in flight.
    BigInteger ShownAmount(TavelCurrencyType type) const;

private:
    friend class AmountInFlight;

    void AddInFlight(TavelCurrencyType type, const BigInteger& amount);

    bool _anyAnimationActive = false;
    std::map<TavelCurrencyType, BigInteger> _inFlight;
};

/// An amount that is safe in the wallet already, but that counters leave out until it is seen to arrive. What is left
/// of it lands when this object ends.
class AmountInFlight {
public:
    AmountInFlight(TavelCurrencyType type, const BigInteger& amount);
    ~AmountInFlight() { Land(_remaining); }
    AmountInFlight(const AmountInFlight&) = delete;
    AmountInFlight& operator=(const AmountInFlight&) = delete;

    const BigInteger& Remaining() const { return _remaining; }
    void Land(const BigInteger& amount);

private:
    Weak<SlotAnimationManager> _manager;
    TavelCurrencyType _type;
    BigInteger _remaining;
};

}  // namespace hollyfen
