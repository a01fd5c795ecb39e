#include "game/competition/raid/ui/HackAttackRaid.h"

#include "core/Log.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/sound/SoundSignals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(HackAttackRaid);

void HackAttackRaid::StartRaid(int /*multiplier*/, Action onRaidCompleted) {
    Log::Warning("[HackAttackRaid] There is no raid scene");
    RunIfSet(onRaidCompleted);
    Signals::Fire(HideMainUISignal{false});
    Signals::Fire(SwitchMusicSignal{MusicClip::Default});
}

}  // namespace hollyfen
