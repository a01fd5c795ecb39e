/*
 * Stores the end moment itself, so a running wait needs no timer.
 */
#include "game/minigames/FreeGameCooldown.h"

#include "core/time/Clock.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

DateTime FreeGameCooldown::End() const {
    return GetManager<DataStorage>().TryGetData(_key, Clock::Now());
}

bool FreeGameCooldown::IsOver() const {
    // Read before the clock is asked again, so the fallback for an unset key is no later than the
    // time compared with it.
    const DateTime end = End();
    return Clock::Now() >= end;
}

void FreeGameCooldown::Start(TimeSpan length) const {
    GetManager<DataStorage>().PutData(_key, Clock::Now() + length);
}

}  // namespace hollyfen
