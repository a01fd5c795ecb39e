/*
 * Gives the wallet its starting amounts, raises them to defaults, backs them up and announces
 * changes as signals. InitMinData and the restore write straight into the balance table, past
 * OnCurrencyChanged, so views that follow TavelWalletUpdate hear nothing of them.
 */
#include "game/common/TavelWallet.h"

#include <algorithm>

namespace hollyfen {
namespace {

constexpr int StartingCoins = 60'000;
constexpr int StartingEnergy = 25;
constexpr int DefaultCoins = 100'000;

const ClassEntry savedClasses[] = {
    SavedClass<TavelWallet>("Managers.TavelWallet"),
    SavedClass<Wallet<TavelCurrencyType>>("GamesCore.Wallet.Wallet`1"),
    SavedClass<TavelCurrencyType>("Managers.TavelCurrencyType"),
    SavedClass<WalletBackUp>("Managers.WalletBackUp"),
};

}  // namespace

std::shared_ptr<TavelWallet> TavelWallet::ForNewPlayer() {
    auto wallet = std::make_shared<TavelWallet>();
    wallet->SetCurrency(TavelCurrencyType::Money, StartingCoins);
    wallet->SetCurrency(TavelCurrencyType::Energy, StartingEnergy);
    wallet->SetCurrency(TavelCurrencyType::Hearts, 0);
    return wallet;
}

void TavelWallet::InitDefaultData(int maxEnergy) {
    // Raises a new player's 60,000 coins to 100,000, while a balance of 250,000 stays as it is.
    InitMinData(TavelCurrencyType::Money, DefaultCoins);
    InitMinData(TavelCurrencyType::Energy, maxEnergy);
}

void TavelWallet::InitMinData(TavelCurrencyType type, int value) {
    // A reference into the table, so the assignment below changes the balance itself.
    BigInteger& amount = Balances()[type];
    amount = std::max<BigInteger>(amount, value);
}

void TavelWallet::CreateBackUp() {
    // Without a data storage no backup is written, and the caller is not told.
    if (_dataStorage) {
        _dataStorage->PutData(WalletBackUpKey, WalletBackUp{Balances()});
    }
}

void TavelWallet::RestoreWalletFromBackUo() {
    Balances() = _dataStorage->TryGetData(WalletBackUpKey, WalletBackUp{}).wallet;
}

void TavelWallet::Describe(Fields& fields) {
    fields.ManagerReference("_dataStorage", "GamesCore.DataStorage");
    fields("walletUpdated", walletUpdated);
    fields.Inherited<Wallet>(*this);
}

void TavelWallet::OnCurrencyChanged(TavelCurrencyType type, const BigInteger& delta) {
    // Sends the balance as read at this moment along with the change, so a listener need not ask
    // the wallet.
    Signals::Fire(TavelWalletUpdate{type, GetCurrency(type), delta});
}

void WalletBackUp::Describe(Fields& fields) {
    fields("wallet", wallet);
}

}  // namespace hollyfen
