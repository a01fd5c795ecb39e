/*
 * Decides on every frame whether the summer quest is open, and supplies the bonus machine's
 * configuration and starter gift. `Update` works out the end of the current period from the clock
 * and compares it with the stored one. When they differ, it stores the new end and resets the
 * quest line.
 */
#include "game/events/bonusslot/SummerQuestManager.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/events/bonusslot/QuestSystem.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/format/DateTimeExtensions.h"

namespace hollyfen {
namespace {

constexpr std::string_view PeriodEndKey = "SummerQuestDate";
constexpr int LocationToUnlock = 2;
constexpr int EndOfDay = 24;

}  // namespace

SummerQuestManager::SummerQuestManager() {
    // The first call is made directly, so `_isActive` is right before the first frame.
    Update();
    CallEveryFrame(*this, [this] { Update(); });
}

// Without a stored end the fallback is the present moment, which leaves zero.
TimeSpan SummerQuestManager::GetTimeLeft() const {
    const DateTime now = Clock::Now();
    return _dataStorage->TryGetData(PeriodEndKey, now) - now;
}

void SummerQuestManager::Update() {
    if (!_quests || _locations->MaxLocationIndex() < LocationToUnlock) {
        _isActive = false;
        return;
    }
    const DateTime now = Clock::Now();
    const DateTime end = GetNextDate(now, DayOfWeek::Thursday, EndOfDay);
    if (_dataStorage->TryGetData(PeriodEndKey, end) != end) {
        // Once stored, the date matches on later frames, so the line is reset once per period and
        // not on each frame.
        _dataStorage->PutData(PeriodEndKey, end);
        _quests->ResetQuests();
    }
    _isActive = now > GetLastDate(end, DayOfWeek::Tuesday, 0);
    if (_isActive) {
        static_cast<void>(MachineConfig());
    }
}

// Without a `ConfigManager` the empty configuration is not cached, so a later call tries again. A
// configuration that cannot be had is cached as empty and not asked for again.
const BonusSlotMachineConfig& SummerQuestManager::MachineConfig() const {
    if (!_machineConfig) {
        const auto* configs = ManagersHolder::TryGetManager<ConfigManager>();
        if (configs == nullptr) {
            static const BonusSlotMachineConfig none;
            return none;
        }
        _machineConfig =
            configs->TryGetConfig<BonusSlotMachineConfig>("BonusSlotMachineConfig").value_or(BonusSlotMachineConfig());
    }
    return *_machineConfig;
}

std::optional<OwedRewards::Debt> SummerQuestManager::TakeStarterBonus() const {
    if (_dataStorage->TryGetData(StarterBonusKey, false)) {
        return std::nullopt;
    }
    // The flag and the debt are both recorded before the save is requested, so that it can hold
    // the two together. With the flag alone saved, the gift would be lost.
    _dataStorage->PutData(StarterBonusKey, true);
    const auto debt = OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Money, StarterBonusAmount));
    Signals::Fire<SaveGameSignal>();
    return debt;
}

}  // namespace hollyfen
