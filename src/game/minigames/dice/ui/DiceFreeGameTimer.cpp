#include "game/minigames/dice/ui/DiceFreeGameTimer.h"

#include "core/time/Clock.h"
#include "engine/ui/Label.h"
#include "game/framework/GameManagerReference.h"
#include "game/locations/LocationsController.h"
#include "game/minigames/dice/DiceRecords.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(DiceFreeGameTimer);

void DiceFreeGameTimer::OnStarted() {
    _endDateTime = DiceRecords::CooldownEnd(GetManager<LocationsController>().CurrentLocationIndex());
}

void DiceFreeGameTimer::OnUpdate() {
    if (const DateTime now = Clock::Now(); now < _endDateTime) {
        GetNode().Require<Label>().SetText((_endDateTime - now).ToString("hh\\:mm\\:ss"));
    }
}

}  // namespace hollyfen
