/*
 * Pairs a configured list of reward formulas with a step kept in storage under the ladder's key.
 * The object holds no step of its own, so every ladder made for the same kind sees the same
 * progress. Amounts are worked out at each call and follow the player's level.
 */
#include "game/slot/WatchLadder.h"

#include <utility>

#include "core/time/Clock.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

template <class Config>
Config ReadConfig() {
    // A missing configuration ends in an exception from `value()`, not in an empty ladder.
    return GetManager<ConfigManager>().TryGetConfig<Config>(Config::ConfigName).value();
}

}  // namespace

// The key is held as a view and not copied; both keys passed in are constants that outlive the
// ladder.
WatchLadder::WatchLadder(std::string_view stepKey, std::vector<WatchReward> steps)
    : _stepKey(stepKey), _steps(std::move(steps)) {}

WatchLadder WatchLadder::For(VideoCooldownObjectType kind) {
    if (kind == VideoCooldownObjectType::Energy) {
        return {EnergyCurrentReward, ReadConfig<FreeEnergyWatchConfig>().energyWatchRewards};
    }
    // Every kind other than energy climbs the money ladder.
    return {MoneyCurrentReward, ReadConfig<FreeMoneyWatchConfig>().moneyWatchRewards};
}

void WatchLadder::NoteOutOfCurrencyVideo(VideoCooldownObjectType kind) {
    GetManager<DataStorage>().PutData(kind == VideoCooldownObjectType::Energy ? OutOfEnergyDateKey : OutOfMoneyDateKey,
                                      Clock::Now());
}

int WatchLadder::Step() const {
    const int step = GetManager<DataStorage>().TryGetData(_stepKey, 0);
    // With 4 steps, a stored 6 reads as 0. The stored number itself stays until `Advance` or
    // `Restart` writes.
    return step >= 0 && step < std::ssize(_steps) ? step : 0;
}

std::optional<BigInteger> WatchLadder::CurrentAmount() const {
    // Needed because `Step` answers 0 even for an empty ladder, and `at` would then throw.
    if (_steps.empty()) {
        return std::nullopt;
    }
    return Amounts().at(static_cast<std::size_t>(Step()));
}

std::vector<BigInteger> WatchLadder::Amounts() const {
    const int level = GetManager<LocationsProgress>().PlayerLocationLevel();
    std::vector<BigInteger> amounts;
    amounts.reserve(_steps.size());
    for (const WatchReward& step : _steps) {
        amounts.push_back(ParseExpression(step.reward, level));
    }
    return amounts;
}

void WatchLadder::Advance() const {
    // Counts from the checked step: with 3 steps, 0, 1 and 2 lead to 1, 2 and 0, and a stray 6
    // leads to 1.
    const int next = Step() + 1;
    GetManager<DataStorage>().PutData(_stepKey, next < std::ssize(_steps) ? next : 0);
}

void WatchLadder::Restart() const {
    GetManager<DataStorage>().PutData(_stepKey, 0);
}

void WatchReward::Describe(Fields& fields) {
    fields("reward", reward);
}

void FreeEnergyWatchConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("energyWatchRewards", energyWatchRewards);
}

void FreeMoneyWatchConfig::Describe(Fields& fields) {
    fields("moneyWatchRewards", moneyWatchRewards);
}

}  // namespace hollyfen
