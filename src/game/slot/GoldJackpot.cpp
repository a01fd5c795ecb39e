/*
 * Turns full bars of Gold into owed coin jackpots, and settles the older stored record of a payout
 * that was cut short. The first path notes debts, takes the Gold and then asks for a save; the
 * second restores both balances from the record.
 */
#include "game/slot/GoldJackpot.h"

#include <utility>

#include "game/common/SaveSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// The names under which the bar itself kept the record.
const ClassEntry savedClasses[] = {SavedClass<GoldJackpotRecord>("JackpotProgressBar+RestoreContainer"),
                                   SavedClass<GoldJackpotRecord::Reward>("JackpotProgressBar+RestoreReward")};

}  // namespace

void GoldJackpotRecord::Reward::Describe(Fields& fields) {
    fields("totalReward", totalReward);
    fields("totalValue", totalValue);
}

void GoldJackpotRecord::Describe(Fields& fields) {
    fields("interrupted", interrupted);
    fields("value", value);
}

GoldJackpotPayout TakeGoldJackpots(int barLength, const BigInteger& reward) {
    GoldJackpotPayout payout{reward, {}};
    auto& wallet = GetManager<TavelWallet>();
    // The length test also prevents division by zero. With 250 Gold and a bar of 100 this gives 2
    // bars, so 200 Gold is taken below and 50 stays.
    const int bars = barLength > 0 ? wallet.GetCurrency(TavelCurrencyType::Gold).ToInt32Clamped() / barLength : 0;
    if (bars <= 0) {
        return payout;
    }
    for (int bar = 0; bar < bars; ++bar) {
        payout.jackpots.push_back(OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, reward)));
    }
    wallet.Decrease(TavelCurrencyType::Gold, BigInteger(bars) * barLength);
    Signals::Fire<CollectJackpotSignal>();
    // Fired last, so that the save it asks for finds the debts noted and the Gold already gone.
    Signals::Fire<SaveGameSignal>();
    return payout;
}

void FinishInterruptedGoldJackpot() {
    auto& storage = GetManager<DataStorage>();
    auto record = storage.TryGetData<GoldJackpotRecord>(GoldJackpotRecord::RestoreJackpotRewardKey);
    // The exchange clears the flag in the local copy while testing its old value, so a second call
    // finds nothing to finish.
    if (!record || !std::exchange(record->interrupted, false)) {
        return;
    }
    storage.PutData(GoldJackpotRecord::RestoreJackpotRewardKey, *record);
    auto& wallet = GetManager<TavelWallet>();
    // Set, not decreased: the record holds the Gold balance to leave, while the coins are an
    // amount to add.
    wallet.SetCurrency(TavelCurrencyType::Gold, record->value.totalValue);
    wallet.Increase(TavelCurrencyType::Money, record->value.totalReward);
}

}  // namespace hollyfen
