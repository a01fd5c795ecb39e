#pragma once

#include <memory>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "core/records/OrderedMap.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/Signals.h"

namespace hollyfen {

/// Amounts by currency, in the order in which the currencies were first touched.
template <class Currency>
using BalanceTable = OrderedMap<Currency, BigInteger>;

template <class Currency>
struct WalletUpdatedSignal {
    Currency currencyType{};
    BigInteger currentValue;
    BigInteger delta;
};

/// Amounts have no bounds: whoever must not overdraw checks first.
template <class Currency>
class IWallet : public virtual IGameManager {
public:
    virtual void Increase(Currency type, const BigInteger& value) = 0;
    virtual void Decrease(Currency type, const BigInteger& value) = 0;
    virtual void SetCurrency(Currency type, const BigInteger& value) = 0;
    virtual BigInteger GetCurrency(Currency type) = 0;
};

/// Keeps a balance per currency and announces every change, even one of zero. It is its own save container.
template <class Currency>
class Wallet : public IWallet<Currency>,
               public ISaveable,
               public Record,
               public std::enable_shared_from_this<Wallet<Currency>> {
public:
    void Increase(Currency type, const BigInteger& value) override {
        _wallet[type] += value;
        OnCurrencyChanged(type, value);
    }

    void Decrease(Currency type, const BigInteger& value) override { Increase(type, -value); }
    void SetCurrency(Currency type, const BigInteger& value) override { Increase(type, value - _wallet[type]); }
    BigInteger GetCurrency(Currency type) override { return _wallet[type]; }

    std::shared_ptr<Record> GetSaveContainer() override { return this->shared_from_this(); }
    void Describe(Fields& fields) override { fields("_wallet", _wallet); }

protected:
    /// Runs after the table has changed.
    virtual void OnCurrencyChanged(Currency type, const BigInteger& delta) {
        Signals::Fire(WalletUpdatedSignal<Currency>{type, GetCurrency(type), delta});
    }

    /// Changes made here are not announced.
    BalanceTable<Currency>& Balances() { return _wallet; }

private:
    BalanceTable<Currency> _wallet;
};

}  // namespace hollyfen
