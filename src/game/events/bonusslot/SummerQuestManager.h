#pragma once

#include "core/time/TimeSpan.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DataStorage;
class LocationsProgress;
class QuestSystem;

/// Opens the summer quest from Tuesday to the end of Thursday, local time, and starts its line over every week.
class SummerQuestManager final : public IGameManager {
public:
    SummerQuestManager();

    bool IsActive() const { return _isActive; }
    TimeSpan GetTimeLeft() const;

private:
    void Update();

    bool _isActive = true;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<QuestSystem> _quests;
};

}  // namespace hollyfen
