#pragma once

#include <optional>
#include <string_view>

#include "core/time/TimeSpan.h"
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

private:
    void Update();

    bool _isActive = true;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<QuestSystem> _quests;
};

}  // namespace hollyfen
