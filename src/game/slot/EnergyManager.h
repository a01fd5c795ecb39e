#pragma once

#include <string>
#include <string_view>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "core/time/DateTime.h"
#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class ConfigCheck;
class VipProgress;

struct EnergyConfig {
    int maxEnergy = 0;
    /// Should exceed the most that the VIP club and the teachers can take off it together; a tick never comes sooner
    /// than `EnergyManager::ShortestCooldown` all the same.
    int cooldownSeconds = 0;
    int tickEnergyAmount = 0;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check) const;
};

/// Refills energy tick by tick while it is below the maximum, by the device's clock, also for the time the game was
/// closed.
class EnergyManager final : public EnergyProgress {
public:
    static constexpr std::string_view ConfigName = "EnergyConfig";
    static constexpr std::string_view NextTickKey = "NextTick";
    /// However many bonuses a player collects, energy refills no faster than a tick a minute.
    static constexpr int ShortestCooldown = 60;

    explicit EnergyManager(const EnergyConfig& config) : _config(config) {}

    /// Grants the ticks missed since the last run and starts regenerating.
    void Initialize();

    int MaxEnergy() const override;
    int CooldownSeconds() const override { return GetCooldown(); }
    int TickEnergyAmount() const override { return _config.tickEnergyAmount; }
    /// Until the next tick; meaningful only while energy is below the maximum.
    TimeSpan TimeLeft() const override;
    BigInteger CurrentEnergy() const;

    /// Adds the energy of so many ticks, up to the maximum.
    void EnergyTick(const BigInteger& ticksAmount);

private:
    int GetCooldown() const;
    int GetVipClubIncrease() const;
    int GetCooldownSecondsDecrease() const;
    int GetLevelDecrease() const;
    int GetTeacherBonusMaxEnergy() const;
    int GetTeacherBonusEnergyTimeLeft() const;
    int VipLevel() const;

    void CatchUp();
    void CheckTick();
    void OnWalletUpdated(const TavelWalletUpdate& update);
    void OnVipClubUpdated();
    void StartCooldown();
    void SetNextTick(DateTime moment);

    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<VipProgress> _vipClubManager;
    EnergyConfig _config;
    bool _ticking = false;
    DateTime _nextTick;
};

}  // namespace hollyfen
