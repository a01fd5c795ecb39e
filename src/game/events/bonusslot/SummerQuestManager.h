#pragma once

#include <optional>
#include <string_view>

#include "core/time/TimeSpan.h"
#include "game/events/bonusslot/BonusSlotMachineConfig.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class DataStorage;
class LocationsProgress;
class QuestSystem;

/// Opens the summer quest from Tuesday to the end of Thursday, local time, and starts its line over every week.
class SummerQuestManager final : public IGameManager {
public:
    static constexpr std::string_view StarterBonusKey = "SummerQuestStarterBonus";
    static constexpr int StarterBonusAmount = 45000;

    SummerQuestManager();

    bool IsActive() const { return _isActive; }
    TimeSpan GetTimeLeft() const;

    /// The welcome gift of the machine's first visit ever, owed and saved until its overlay credits it. None after
    /// that first time.
    std::optional<OwedRewards::Debt> TakeStarterBonus() const;

    /// The machine's bets, payouts and wheel. They are read once, as the quest opens to the player, so that the
    /// frame that opens the machine reads no file; empty where the file is missing or refused.
    const BonusSlotMachineConfig& MachineConfig() const;

private:
    void Update();

    bool _isActive = true;
    mutable std::optional<BonusSlotMachineConfig> _machineConfig;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<QuestSystem> _quests;
};

}  // namespace hollyfen
