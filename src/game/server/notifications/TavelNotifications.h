#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DailyBonusProgress;
class EnergyProgress;
class LocationsProgress;
class NotificationsManager;
class TavelWallet;
struct OnSlotFired;

/// Schedules the reminders that call the player back whenever the game loses focus, and cancels them on return.
class TavelNotifications final : public Component {
public:
    /// Every start-up calls it once the managers exist. Until then focus changes do nothing.
    void Initialize();

private:
    void OnFocusChanged(bool focused) override;
    void OnSpin(const OnSlotFired& spin);

    void ScheduleFullEnergy();
    void ScheduleDressing();
    void ScheduleDailyBonus();
    void ScheduleEvenings();
    void ScheduleTournaments();
    void Schedule(std::string id, const std::string& textKey, DateTime fireDate);

    GameManagerReference<NotificationsManager> _notifications;
    GameManagerReference<EnergyProgress> _energy;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<DailyBonusProgress> _dailyBonus;
    GameManagerReference<LocationsProgress> _locations;
    bool _isInitialized = false;
};

}  // namespace hollyfen
