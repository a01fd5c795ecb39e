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
    return _canSwitchToDailyBonus ? 0s : std::max<Seconds>(PlayTimeToUnlock - Seconds(*_played), 0s);
}

float& LocationBlock::Played() {
    // The time goes on from what this block has counted, whatever a load put in its place.
    if (_dataStorage->Revision() != _storageRevision) {
        if (_dataStorage->TryGetShared<float>(GameTimeKey) != _played) {
            _dataStorage->PutData(GameTimeKey, _played);
        }
        _storageRevision = _dataStorage->Revision();
    }
    return *_played;
}

Task<> LocationBlock::CountPlayTime() {
    // The counter is counted where it is stored rather than put anew each frame, which would count as a change of the
    // storage every frame.
    *_played = _dataStorage->TryGetData(GameTimeKey, 0.0F);
    _dataStorage->PutData(GameTimeKey, _played);
    _storageRevision = _dataStorage->Revision();
    // Even with the time already served it waits a frame, so that the rest of the scene hears the signal.
    do {
        co_await NextFrame();
        if (_tutorial->TutorialCompleted()) {
            Played() += static_cast<float>(DeltaTime().count());
        }
    } while (Seconds(*_played) <= PlayTimeToUnlock);
    _canSwitchToDailyBonus = true;
    Signals::Fire(DailyBonusUnlockedSignal{});
}

}  // namespace hollyfen
