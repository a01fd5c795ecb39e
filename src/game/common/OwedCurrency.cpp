/*
 * Pays an owed reward of the currency kind into the wallet, taking its id as the currency type.
 */
#include "game/common/TavelWallet.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {
namespace {

const OwedRewards::Payer currencyPayer(OwedReward::CurrencyKind, [](const OwedReward& owed) {
    GetManager<TavelWallet>().Increase(static_cast<TavelCurrencyType>(owed.id), owed.amount);
});

}  // namespace
}  // namespace hollyfen
