#pragma once

#include <string_view>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "game/collection/daily/DailyBonusConfig.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class DataStorage;
class LocationsProgress;
class TavelWallet;

/// The rules of the daily wheel. Its view takes a spin through `RewardIndex`, `Spin`, `SpinFinished`, `ApplyReward` and
/// `Collect`. A spin's coins are owed from `Spin` on, and the period that a free spin starts is recorded then, so that
/// a spin that the game's closing interrupts is finished at the next start.
class DailyBonusManager final : public DailyBonusProgress {
public:
    static constexpr std::string_view DailyBonusPurchaseId = "com.velkor.hollyfen.dailybonus";
    static constexpr std::string_view LastCollectedDailyBonusTimeKey = "LastCollectedDailyBonusTime";
    static constexpr std::string_view RestoreCollectedDailyBonusDateKey = "RestoreCollectedDailyBonusTime";
    static constexpr std::string_view RestoreCollectedDailyBonusRewardKey = "RestoreCollectedDailyBonusReward";

    /// What an unfinished spin still has to apply: the period that it starts, and in saves of versions that kept no
    /// ledger its coins.
    template <class T>
    struct RestoreContainer {
        void Describe(Fields& fields) {
            fields("interrupted", interrupted);
            fields("value", value);
        }

        bool interrupted = false;
        T value{};
    };

    explicit DailyBonusManager(DailyBonusConfig config);

    const DailyBonusConfig& Config() const { return _config; }
    DailyBonusState State() const { return _state; }
    void SetState(DailyBonusState state);
    bool IsSpinning() const { return _state != DailyBonusState::IdleFree && _state != DailyBonusState::IdleTimer; }

    /// Until the next free spin. Asking once it has run out is what offers that spin.
    TimeSpan GetTimeLeft() override;

    /// What a sector pays in the present state: a free and a paid spin differ.
    BigInteger GetRewardAmount(int index) const;

    /// Draws the sector of the next spin, and fixes `RewardAmount`.
    int RewardIndex();
    const BigInteger& RewardAmount() const { return _rewardAmount; }

    void Spin();
    void SpinFinished() { SetState(DailyBonusState::Collect); }
    void ApplyReward();
    void Collect();

private:
    BigInteger AmountOf(int index, float coefficient) const;
    int GetRewardIndex() const;
    void PayUnseenSpin() const;
    void CheckTime(TimeSpan timeLeft);
    void TryRestoreData();
    void StartPeriodAt(DateTime time);

    DailyBonusConfig _config;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<LocationsProgress> _locations;
    DailyBonusState _state = DailyBonusState::IdleTimer;
    int _attemptsCount;
    DateTime _collectedTime;
    int _rewardIndex = 0;
    BigInteger _rewardAmount;
    /// Decided as the spin starts: the period may run out while a paid one turns.
    bool _isFreeSpin = false;
    OwedRewards::Debt _owedCoins{};
};

}  // namespace hollyfen
