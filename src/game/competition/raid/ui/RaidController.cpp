#include "game/competition/raid/ui/RaidController.h"

#include "core/Log.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/SoundSignals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(RaidController);

void RaidController::StartRaid(int /*multiplier*/, Action onRaidCompleted, bool /*halloween*/,
                               std::function<void(bool rewarded)> halloweenRaidCompleted) {
    Log::Warning("[RaidController] There is no raid scene");
    RunIfSet(onRaidCompleted);
    if (halloweenRaidCompleted) {
        halloweenRaidCompleted(false);
    }
    Signals::Fire(HideMainUISignal{false});
    Signals::Fire(SwitchMusicSignal{MusicClip::Default});
}

}  // namespace hollyfen
