/*
 * Carries a spin's bet and owed win from the draw to the landing, where the debt is exchanged for
 * coins that the caller credits.
 */
#include "game/slot/SlotSpin.h"

#include <utility>

#include "game/common/ISpinProvider.h"
#include "game/common/SpinOutcome.h"
#include "game/common/TavelWallet.h"

namespace hollyfen {

bool SlotSpin::Covers(TavelWallet& wallet, int bet) {
    return wallet.GetCurrency(TavelCurrencyType::Energy) >= bet;
}

SlotLine SlotSpin::Start(TavelWallet& wallet, int bet, ISpinProvider& spins, ISlotRewardProvider& rewards, int level) {
    // Kept for `Land`, which must price the line by the bet that was paid.
    _bet = bet;
    wallet.Decrease(TavelCurrencyType::Energy, bet);
    SlotLine line = spins.GetSpinResult();
    if (const BigInteger coins = CoinsPerBet(line, rewards, level) * bet; coins > 0) {
        _owedWin = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, coins));
    }
    return line;
}

BigInteger SlotSpin::Land(const SlotLine& line, ISlotRewardProvider& rewards, int level) {
    // The exchange empties the member, so one debt is not struck off twice.
    OwedRewards::StrikeOff(std::exchange(_owedWin, {}));
    return CoinsPerBet(line, rewards, level) * _bet;
}

}  // namespace hollyfen
