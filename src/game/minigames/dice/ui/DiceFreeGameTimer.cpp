#include "core/time/Clock.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ui/Countdown.h"
#include "game/framework/GameManagerReference.h"
#include "game/minigames/dice/DiceRecords.h"

namespace hollyfen {
namespace {

/// Counts down to the location's next free duel, on the label of its node.
class DiceFreeGameTimer final : public Component {
    void OnCreated() override {
        Countdown::On(GetNode().Require<Label>()).Follow([this] {
            return DiceRecords::Cooldown(_locations->CurrentLocationIndex()).End() - Clock::Now();
        });
    }

    GameManagerReference<LocationsProgress> _locations;
};

}  // namespace

HOLLYFEN_COMPONENT(DiceFreeGameTimer);

}  // namespace hollyfen
