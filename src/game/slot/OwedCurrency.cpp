#include "game/framework/OwedRewards.h"
#include "game/slot/TavelWallet.h"

namespace hollyfen {
namespace {

// Credits an owed currency to the wallet when its debt is paid; the debt's id is the currency
// type.
const OwedRewards::Payer currencyPayer(OwedReward::CurrencyKind, [](const OwedReward& owed) {
    GetManager<TavelWallet>().Increase(static_cast<TavelCurrencyType>(owed.id), owed.amount);
});

}  // namespace
}  // namespace hollyfen
