/*
 * Draws the wheel's sectors, works out what they pay, and moves the wheel between its free,
 * waiting, spinning and collecting states. `_collectedTime` and the configured hours decide when a
 * free spin is due, and asking for the time left is what makes the change to it. A spin is drawn
 * and priced first, then recorded in storage and the ledger, then paid and closed. The constructor
 * finishes whatever an interrupted spin left in storage before it looks at the time.
 */
#include "game/collection/daily/DailyBonusManager.h"

#include <chrono>
#include <optional>
#include <utility>

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/formulas/BigIntegerExtensions.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

using RestoreReward = DailyBonusManager::RestoreContainer<BigInteger>;
using RestoreDate = DailyBonusManager::RestoreContainer<DateTime>;

const ClassEntry savedClasses[] = {SavedClass<RestoreReward>("DailyBonusManager+RestoreReward"),
                                   SavedClass<RestoreDate>("DailyBonusManager+RestoreDate")};

/// The value that an interrupted spin has left under the key, which is cleared.
template <class T>
std::optional<T> TakeInterrupted(DataStorage& storage, std::string_view key) {
    using Container = DailyBonusManager::RestoreContainer<T>;
    const auto stored = storage.TryGetData<Container>(key);
    if (!stored || !stored->interrupted) {
        return std::nullopt;
    }
    // An empty container replaces the record, so that the same spin is not applied a second time.
    storage.PutData(key, Container());
    return stored->value;
}

}  // namespace

// The initialisers lean on the declaration order in the class: `_config` comes before
// `_attemptsCount`, and `_dataStorage` before `_collectedTime`.
DailyBonusManager::DailyBonusManager(DailyBonusConfig config)
    : _config(std::move(config)),
      _attemptsCount(_config.attemptsCount),
      _collectedTime(_dataStorage->TryGetData<DateTime>(LastCollectedDailyBonusTimeKey).value_or(DateTime())) {
    // Comes before the time is asked for, since it may move `_collectedTime` and so decide whether
    // a free spin is due.
    TryRestoreData();
    GetTimeLeft();
    CallAfter(*this, 0s, [this] { GetTimeLeft(); });
    Store::Current().FallbackGrants(std::string(DailyBonusPurchaseId)).Add(*this, &DailyBonusManager::PayUnseenSpin);
}

/// A spin that was bought as the game closed has no wheel to turn on.
void DailyBonusManager::PayUnseenSpin() const {
    // Priced with the paid coefficient outright, as the present state says nothing about this
    // spin. State, attempts and period stay as they are.
    _wallet->Increase(TavelCurrencyType::Money, AmountOf(GetRewardIndex(), _config.coefficientForCurrency));
}

void DailyBonusManager::SetState(DailyBonusState state) {
    // Set before the signal, because listeners such as `DailyBonusButton` read `State()` instead
    // of the signal's value.
    _state = state;
    Signals::Fire(DailyBonusStateUpdatedSignal{state});
}

TimeSpan DailyBonusManager::GetTimeLeft() {
    // With a period of 24 hours, 20 hours after the last one began 4 are left; after 25 the result
    // is -1 hour, and a waiting wheel turns free.
    const TimeSpan timeLeft = std::chrono::hours(_config.resetInHours) - (Clock::Now() - _collectedTime);
    CheckTime(timeLeft);
    return timeLeft;
}

// Only `IdleFree` gives the free coefficient. Once a free spin has started this answers with the
// paid one, so the spin's own coins must be read from `RewardAmount`.
BigInteger DailyBonusManager::GetRewardAmount(int index) const {
    return AmountOf(index,
                    _state == DailyBonusState::IdleFree ? _config.normalCoefficient : _config.coefficientForCurrency);
}

BigInteger DailyBonusManager::AmountOf(int index, float coefficient) const {
    const int baseValue = _config.rewards.at(index).baseValue;
    // The base value is passed twice on purpose, filling both {0} and {1}.
    return ParseExpression(_config.formula, baseValue, baseValue, _locations->PlayerLocationLevel(), coefficient);
}

// Must run before `Spin`, which leaves the idle state that the amount is priced by and owes
// `_rewardAmount` as it stands.
int DailyBonusManager::RewardIndex() {
    _rewardIndex = GetRewardIndex();
    _rewardAmount = GetRewardAmount(_rewardIndex);
    return _rewardIndex;
}

void DailyBonusManager::Spin() {
    // Comes before `GetTimeLeft`, whose check would otherwise turn a waiting wheel to `IdleFree`
    // in the middle of the start.
    SetState(DailyBonusState::Spinning);
    _isFreeSpin = GetTimeLeft() <= TimeSpan::Zero();
    _owedCoins = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, _rewardAmount));
    // The period is a state, not a reward: it keeps the record that every version reads.
    _dataStorage->PutData(RestoreCollectedDailyBonusDateKey,
                          RestoreDate{true, _isFreeSpin ? Clock::Now() : _collectedTime});
    // Saved at once, or a game that ends while the wheel turns would offer the same spin again.
    Signals::Fire<SaveGameSignal>();
}

void DailyBonusManager::ApplyReward() {
    // The debt is emptied as it is handed over, so that a second call cannot pass on the same one.
    OwedRewards::Pay(std::exchange(_owedCoins, {}));
    Signals::Fire(DailyRewardCollectedSignal{_rewardIndex});
}

void DailyBonusManager::Collect() {
    _dataStorage->PutData(RestoreCollectedDailyBonusDateKey, RestoreDate());
    // With one attempt per period a free spin brings the count to 0 and a paid one after it to -1;
    // both go on to the timer. `CheckTime` refills the count.
    if (--_attemptsCount > 0) {
        return;
    }
    // A paid spin leaves the running period alone, so buying one does not push back the next free
    // spin.
    if (_isFreeSpin) {
        StartPeriodAt(Clock::Now());
    }
    SetState(DailyBonusState::IdleTimer);
}

int DailyBonusManager::GetRewardIndex() const {
    const auto& sectors = _config.rewards;
    const auto* sector = PickWeighted(sectors, &DailyBonusConfig::RewardConfig::probability, RollPercent());
    // If the weighted draw yields no sector, any one is picked. Both ways refer to an element of
    // `sectors`, so subtracting its start gives the index.
    return static_cast<int>((sector != nullptr ? sector : &Random::Pick(sectors)) - sectors.data());
}

void DailyBonusManager::CheckTime(TimeSpan timeLeft) {
    if (timeLeft <= TimeSpan::Zero() && _state == DailyBonusState::IdleTimer) {
        _attemptsCount = _config.attemptsCount;
        SetState(DailyBonusState::IdleFree);
    }
}

void DailyBonusManager::TryRestoreData() {
    if (const auto coins = TakeInterrupted<BigInteger>(*_dataStorage, RestoreCollectedDailyBonusRewardKey)) {
        _wallet->Increase(TavelCurrencyType::Money, *coins);
    }
    if (const auto time = TakeInterrupted<DateTime>(*_dataStorage, RestoreCollectedDailyBonusDateKey)) {
        StartPeriodAt(*time);
    }
}

void DailyBonusManager::StartPeriodAt(DateTime time) {
    _collectedTime = time;
    _dataStorage->PutData(LastCollectedDailyBonusTimeKey, time);
}

}  // namespace hollyfen
