#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/wire/TavelCurrencyType.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Wallet.h"

namespace hollyfen {

/// Follows every change of an amount, before the changing call returns.
struct TavelWalletUpdate {
    TavelCurrencyType currencyType = TavelCurrencyType::Money;
    BigInteger currentValue;
    BigInteger delta;
};

/// A copy of the balances, kept in the data storage.
struct WalletBackUp {
    BalanceTable<TavelCurrencyType> wallet;

    void Describe(Fields& fields);
};

/// The one store of every currency of the game.
class TavelWallet final : public Wallet<TavelCurrencyType> {
public:
    static constexpr std::string_view WalletBackUpKey = "WalletBackUp";

    /// Told whether the server did as asked. May be empty.
    using ServerCallback = std::function<void(bool succeeded)>;

    /// What a player without a save starts with.
    static std::shared_ptr<TavelWallet> ForNewPlayer();

    /// Takes over the amounts that the server's wallet holds, and keeps the others.
    void LoadWallet(ServerCallback callback);
    void DeleteWallet(ServerCallback callback = {});

    /// These raise amounts to a minimum without announcing it.
    void InitDefaultData(int maxEnergy);
    void InitMinData(TavelCurrencyType type, int value);

    void CreateBackUp();
    /// Replaces every amount without announcing it. With no backup, all read zero.
    void RestoreWalletFromBackUo();

    void Describe(Fields& fields) override;

    /// Set by the start-up once the amounts are final and play may begin.
    bool walletUpdated = false;

private:
    void OnCurrencyChanged(TavelCurrencyType type, const BigInteger& delta) override;

    GameManagerReference<DataStorage> _dataStorage;
};

}  // namespace hollyfen
