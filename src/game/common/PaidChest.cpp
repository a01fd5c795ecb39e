/*
 * Rolls a chest's coins and energy independently, and can pay them into the wallet.
 */
#include "game/common/PaidChest.h"

#include "core/math/Random.h"
#include "game/common/TavelWallet.h"

namespace hollyfen {

PaidChest PaidChest::Draw(Range money, Range energy) {
    return {Random::Range(money.min, money.max), Random::Range(energy.min, energy.max)};
}

PaidChest PaidChest::Grant(Range money, Range energy) {
    // Drawn once, so the returned amounts are those credited; a caller must not credit them again.
    const PaidChest chest = Draw(money, energy);
    auto& wallet = GetManager<TavelWallet>();
    wallet.Increase(TavelCurrencyType::Money, chest.money);
    wallet.Increase(TavelCurrencyType::Energy, chest.energy);
    return chest;
}

}  // namespace hollyfen
