/*
 * Works out from the clock which weekly period is running and whether the event is open, and pays
 * the chest once the store completes its purchase. Update runs at construction and then every
 * frame; it compares the computed closing time with the stored one and calls Reset when they
 * differ. The spin count, clothes and teacher id that Reset writes are the same storage entries
 * that the wheel's rules read, so both sides must agree on their keys and defaults.
 */
#include "game/secretroom/teachersday/TeachersDayManager.h"

#include <optional>
#include <vector>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/PaidChest.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/format/DateTimeExtensions.h"
#include "game/secretroom/teachersday/TaskManager.h"
#include "game/secretroom/teachersday/TeacherDayChestConfig.h"
#include "game/secretroom/teachersday/TeachersWheelConfig.h"
#include "platform/Device.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

constexpr int SpinsToUnlock = 50;
constexpr int FridayOpeningHour = 11;
constexpr int MondayClosingHour = 13;

std::optional<TeacherDayChestConfig> ChestConfig() {
    return GetManager<ConfigManager>().TryGetConfig<TeacherDayChestConfig>(TeacherDayChestConfig::ConfigName);
}

void GrantPaidChest() {
    const auto found = ChestConfig();
    if (!found) {
        // The chest is not sold without it, so this cannot be reached by a purchase of this run.
        Log::Error("[TeachersDayManager][GrantPaidChest] There is no chest configuration");
        return;
    }
    const TeacherDayChestConfig& chest = *found;
    // The table maps a number of coins to its weight, so the drawn row's key is the payout. When
    // no row is drawn the chest gives 0 coins but still pays money and energy.
    const auto* row = DrawWeighted(chest.coinsChances, &OrderedMap<int, int>::Entry::second);
    const int coins = row != nullptr ? row->first : 0;
    const auto [money, energy] = PaidChest::Grant({chest.minMoney, chest.maxMoney}, {chest.minEnergy, chest.maxEnergy});
    GetManager<TavelWallet>().Increase(TavelCurrencyType::TeachersDayCoins, coins);
    Signals::Fire(TeachersDayChestOpenedSignal{money, energy, coins});
}

}  // namespace

TeachersDayManager::TeachersDayManager() {
    Update();
    CallEveryFrame(*this, [this] { Update(); });
    // The wheel page sells the chest, and the store may complete its purchase with the page long gone.
    _wheels = GetManager<ConfigManager>().TryGetConfig<TeachersWheelConfig>(TeachersWheelConfig::ConfigName);
    // Both configurations are needed: the wheels name the product, the chest says what to pay for
    // it.
    if (_wheels && ChestConfig()) {
        _sellsChest = true;
        Store::Current().Grants(_wheels->productId).Add(*this, GrantPaidChest);
    }
}

std::string TeachersDayManager::ClothesKey(int teacher) {
    return fmt::format(fmt::runtime(GirlClothesFormat), teacher);
}

std::string TeachersDayManager::CollectedRewardsKey(int teacher) {
    return fmt::format(fmt::runtime(CollectedRewardsData), teacher);
}

DateTime TeachersDayManager::GetTime() {
    return Device::Current().isDebugBuild ? Clock::Now() : Clock::UtcNow();
}

TimeSpan TeachersDayManager::GetTimeLeft() const {
    const DateTime now = GetTime();
    // With no stored date the fallback is `now` itself, which gives a time left of zero.
    return _dataStorage->TryGetData(TeachersDateKey, now) - now;
}

void TeachersDayManager::Update() {
    // Below 50 total spins the method leaves before it touches the storage, so no period is
    // recorded and no task is updated.
    if (!_slotEvents || _slotEvents->TotalSpins() < SpinsToUnlock) {
        _isActive = false;
        return;
    }
    const DateTime now = GetTime();
    const DateTime closing = GetNextDate(now, DayOfWeek::Monday, MondayClosingHour);
    const DateTime opening = GetLastDate(closing, DayOfWeek::Friday, FridayOpeningHour);
    if (_dataStorage->TryGetData(TeachersDateKey, closing) != closing) {
        Reset();
        _dataStorage->PutData(TeachersDateKey, closing);
    }
    // Both ends are exclusive. The opening is counted back from the closing, so the two belong to
    // the same weekend. The tasks below are updated outside this window too.
    _isActive = opening < now && now < closing;
    _tasks->UpdateTasks();
}

// Spins at 0 bring the price back to its lowest step. The collected rewards are left alone, so a
// teacher can start a week undressed with her photos still won.
void TeachersDayManager::Reset() {
    _tasks->Reset();
    _dataStorage->PutData(SpinsData, 0);
    for (int teacher = 0; teacher < TeacherCount; ++teacher) {
        _dataStorage->PutData(ClothesKey(teacher), std::vector<int>());
    }
    _dataStorage->PutData(FinishDialogShownKey, false);
    // The ids go round: 0, 1, 2, then 0 again. A missing id counts as 0 and becomes 1, the teacher
    // that the wheel also falls back to.
    _dataStorage->PutData(TeacherIdKey, (_dataStorage->TryGetData(TeacherIdKey, 0) + 1) % TeacherCount);
}

}  // namespace hollyfen
