#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/framework/ISaveable.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/Signals.h"

namespace hollyfen {

/// Amounts by currency, in the order in which the currencies were first touched.
template <class Currency>
class BalanceTable {
public:
    using key_type = Currency;
    using mapped_type = BigInteger;
    using Entry = std::pair<Currency, BigInteger>;

    /// A currency without an entry gets one, at zero.
    BigInteger& operator[](Currency currency) {
        const auto entry = std::ranges::find(_entries, currency, &Entry::first);
        return entry != _entries.end() ? entry->second : _entries.emplace_back(currency, 0).second;
    }

    bool contains(Currency currency) const { return std::ranges::count(_entries, currency, &Entry::first) > 0; }
    std::size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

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
