/*
 * Regenerates energy against one saved moment, `_nextTick`. Initialize pays the ticks that fell
 * due while the game was closed, then CheckTick runs every frame and pays one when that moment has
 * passed. `_ticking` tells whether a countdown is under way: an update with full energy clears it,
 * and the next one below the maximum starts a new countdown. VIP and teacher bonuses are read anew
 * at each use.
 */
#include "game/slot/EnergyManager.h"

#include <algorithm>
#include <array>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/PlayerProgress.h"
#include "game/common/VipSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {
namespace {

struct VipBonus {
    int maxEnergy;
    int cooldownSeconds;
};

constexpr std::array<VipBonus, 8> VipBonusByLevel{
    {{0, 0}, {5, 300}, {5, 300}, {10, 300}, {10, 600}, {15, 600}, {15, 900}, {15, 1200}}};

// A row holds the totals for its level, not steps to add up. Levels above 7 use the last row, and
// the -1 that GetLevelDecrease asks for at level 0 uses the first.
const VipBonus& VipBonusAt(int level) {
    return VipBonusByLevel.at(static_cast<std::size_t>(std::clamp<int>(level, 0, VipBonusByLevel.size() - 1)));
}

}  // namespace

void EnergyManager::Initialize() {
    Signals::Subscribe<TavelWalletUpdate>(*this, &EnergyManager::OnWalletUpdated);
    Signals::Subscribe<VipClubLevelIncreaseSignal>(*this, &EnergyManager::OnVipClubUpdated);
    Signals::Subscribe<VipClubLevelIncreaseAnimationSignal>(*this, &EnergyManager::OnVipClubUpdated);
    Signals::Subscribe<VipClubUnlockedLocationSignal>(*this, &EnergyManager::OnVipClubUpdated);
    Signals::Subscribe<VipClubUnlockedPurchaseSignal>(*this, &EnergyManager::OnVipClubUpdated);
    Signals::Subscribe<VipClubUnlockedVideoSignal>(*this, &EnergyManager::OnVipClubUpdated);

    // With full energy CatchUp is skipped, so a saved moment long past grants nothing; the
    // countdown starts afresh once energy drops.
    _ticking = CurrentEnergy() < MaxEnergy();
    if (_ticking) {
        CatchUp();
    }
    CallEveryFrame(*this, [this] { CheckTick(); });
}

int EnergyManager::MaxEnergy() const {
    return _config.maxEnergy + GetVipClubIncrease() + GetTeacherBonusMaxEnergy();
}

TimeSpan EnergyManager::TimeLeft() const {
    return _nextTick - Clock::Now();
}

BigInteger EnergyManager::CurrentEnergy() const {
    return _wallet->GetCurrency(TavelCurrencyType::Energy);
}

// Both callers here check first that energy is below the maximum, as the cap would also cut a
// larger amount down to it.
void EnergyManager::EnergyTick(const BigInteger& ticksAmount) {
    const BigInteger energy = CurrentEnergy() + ticksAmount * _config.tickEnergyAmount;
    _wallet->SetCurrency(TavelCurrencyType::Energy, std::min<BigInteger>(energy, MaxEnergy()));
}

int EnergyManager::GetCooldown() const {
    const int vipDecrease = GetCooldownSecondsDecrease();
    const int teacherDecrease = GetTeacherBonusEnergyTimeLeft();
    Log::Info(
        "[EnergyManager][GetCooldown]_config.cooldownSeconds: {}; GetCooldownSecondsDecrease(): {}; "
        "GetTeacherBonusEnergyTimeLeft(): {}",
        _config.cooldownSeconds, vipDecrease, teacherDecrease);
    // The floor is 60 seconds, or the configured cooldown if that is shorter: 1200 less 900 and
    // 300 gives 60, while a configured 30 stays 30. It is at least 1, so CatchUp never divides by
    // zero.
    return std::max(_config.cooldownSeconds - vipDecrease - teacherDecrease,
                    std::clamp(_config.cooldownSeconds, 1, ShortestCooldown));
}

int EnergyManager::GetVipClubIncrease() const {
    return VipBonusAt(VipLevel()).maxEnergy;
}

int EnergyManager::GetCooldownSecondsDecrease() const {
    return VipBonusAt(VipLevel()).cooldownSeconds;
}

int EnergyManager::GetLevelDecrease() const {
    const int level = VipLevel();
    return VipBonusAt(level).cooldownSeconds - VipBonusAt(level - 1).cooldownSeconds;
}

int EnergyManager::GetTeacherBonusMaxEnergy() const {
    return TeacherBonusValue(TeacherBonusType::MaxEnergy);
}

int EnergyManager::GetTeacherBonusEnergyTimeLeft() const {
    const int bonusValue = TeacherBonusValue(TeacherBonusType::EnergyTimeLeft);
    Log::Info("[EnergyManager][GetTeacherBonusEnergyTimeLeft]bonusValue: {}", bonusValue);
    return bonusValue;
}

int EnergyManager::VipLevel() const {
    return _vipClubManager->IsUnlocked() ? _vipClubManager->CurrentLevel() : 0;
}

void EnergyManager::CatchUp() {
    const DateTime now = Clock::Now();
    const std::chrono::seconds cooldown(GetCooldown());
    _nextTick = _dataStorage->TryGetData(NextTickKey, now + cooldown);
    if (now >= _nextTick) {
        // The 1 is the tick due at `_nextTick` itself. With a cooldown of 600 seconds and a tick
        // due 1500 seconds ago, 1500 / 600 gives 2, so 3 ticks are paid and the next is 300
        // seconds ahead. With nothing saved, `_nextTick` lies a full cooldown ahead and no tick is
        // paid.
        const std::int64_t ticks = (now - _nextTick).ToDuration() / cooldown + 1;
        EnergyTick(ticks);
        SetNextTick(_nextTick + ticks * cooldown);
    }
}

void EnergyManager::CheckTick() {
    if (CurrentEnergy() >= MaxEnergy()) {
        return;
    }
    if (!_ticking) {
        // The maximum has risen above a full store, which no wallet update tells us.
        StartCooldown();
    } else if (Clock::Now() >= _nextTick) {
        EnergyTick(1);
        // Counts from the moment the tick was due, not from now, so late frames add no drift.
        // Several overdue ticks are paid one a frame.
        SetNextTick(_nextTick.AddSeconds(GetCooldown()));
    }
}

void EnergyManager::OnWalletUpdated(const TavelWalletUpdate& update) {
    if (update.currencyType != TavelCurrencyType::Energy) {
        return;
    }
    if (update.currentValue >= MaxEnergy()) {
        _ticking = false;
    } else if (!_ticking) {
        // Only a stopped countdown is started, so spending more energy during one does not push
        // the next tick back.
        StartCooldown();
    }
}

// Brings the pending tick forward by what the current level takes off beyond the level before: 300
// seconds at level 4 (600 less 300), nothing at level 2.
void EnergyManager::OnVipClubUpdated() {
    if (_nextTick != DateTime::MinValue()) {
        SetNextTick(_nextTick.AddSeconds(-GetLevelDecrease()));
    }
}

void EnergyManager::StartCooldown() {
    SetNextTick(Clock::Now().AddSeconds(GetCooldown()));
    _ticking = true;
}

void EnergyManager::SetNextTick(DateTime moment) {
    _nextTick = moment;
    _dataStorage->PutData(NextTickKey, moment);
}

void EnergyConfig::Describe(Fields& fields) {
    fields("maxEnergy", maxEnergy);
    fields("cooldownSeconds", cooldownSeconds);
    fields("tickEnergyAmount", tickEnergyAmount);
}

void EnergyConfig::Check(ConfigCheck& check) const {
    check.Positive("maxEnergy", maxEnergy);
    check.Positive("cooldownSeconds", cooldownSeconds);
    check.Positive("tickEnergyAmount", tickEnergyAmount);
}

}  // namespace hollyfen
