#include "game/collection/daily/LocationBlock.h"

#include <algorithm>

#include "core/async/Wait.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr Seconds PlayTimeToUnlock = 6min;

}  // namespace

HOLLYFEN_COMPONENT(LocationBlock);

void LocationBlock::OnCreated() {
    _canSwitchToDailyBonus = _dataStorage->TryGetData(StorageKey, false);
    CountPlayTime();
}

Seconds LocationBlock::TimeToOpen() const {
    return _canSwitchToDailyBonus ? 0s : std::max<Seconds>(PlayTimeToUnlock - Seconds(_played), 0s);
}

Task<> LocationBlock::CountPlayTime() {
    _played = _dataStorage->TryGetData(GameTimeKey, 0.0F);
    // Even with the time already served it waits a frame, so that the rest of the scene hears the signal.
    do {
        co_await NextFrame();
        if (_tutorial->TutorialCompleted()) {
            _played += static_cast<float>(DeltaTime().count());
            _dataStorage->PutData(GameTimeKey, _played);
        }
    } while (Seconds(_played) <= PlayTimeToUnlock);
    _canSwitchToDailyBonus = true;
    Signals::Fire(DailyBonusUnlockedSignal{});
}

}  // namespace hollyfen
