#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/secretroom/teachersday/TeachersWheelConfig.h"

namespace hollyfen {

class DataStorage;
class TaskManager;

/// A bought teachers' day chest has been paid out; this is only for showing it.
struct TeachersDayChestOpenedSignal {
    int money = 0;
    int energy = 0;
    int coins = 0;
};

/// Keeps the weekly period of the teachers' day, from Tuesday 00:00 to the end of Monday, and clears the event's
/// state whenever the clock is found in another period. It also pays the event's chest.
class TeachersDayManager final : public IGameManager {
public:
    static constexpr int TeacherCount = 3;

    static constexpr std::string_view TeachersDateKey = "TeachersDateKey";
    static constexpr std::string_view TeacherIdKey = "TeacherDayId";
    static constexpr std::string_view SpinsData = "TeachersDaySpins";
    static constexpr std::string_view GirlClothesFormat = "TeachersDayClothes_{}";
    static constexpr std::string_view CollectedRewardsData = "TeachersDayCollectedRewards_{}";
    static constexpr std::string_view FinishDialogShownKey = "TeacherDialogFinishShown";
    /// The clothes that a teacher wears on the wheel page.
    static std::string ClothesKey(int teacher);
    /// The wheel items won for a teacher. These outlast the week.
    static std::string CollectedRewardsKey(int teacher);

    TeachersDayManager();

    /// The event's clock: local time in a debug build, UTC otherwise.
    static DateTime GetTime();

    /// Whether the weekend window, Friday 11:00 to Monday 13:00, is open.
    bool IsActive() const { return _isActive; }
    TimeSpan GetTimeLeft() const;
    /// Whether the wheel page sells its chest: not without the chest's configuration, which says what it holds.
    bool SellsChest() const { return _sellsChest; }
    /// The wheels as the start read them: nothing writes the configurations again while the game runs, and the
    /// wheel page would otherwise read and parse the file in the frame that opens it.
    const std::optional<TeachersWheelConfig>& Wheels() const { return _wheels; }

private:
    void Update();
    void Reset();

    bool _isActive = false;
    bool _sellsChest = false;
    std::optional<TeachersWheelConfig> _wheels;
    GameManagerReference<SpinProgress> _slotEvents;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TaskManager> _tasks;
};

}  // namespace hollyfen
