#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/framework/GameManagerReference.h"
#include "game/locations/LocationsController.h"
#include "game/minigames/dice/DiceRecords.h"

namespace hollyfen {
namespace {

/// Counts down to the location's next free duel, on the label of its node.
class DiceFreeGameTimer final : public Component {
    void OnUpdate() override {
        const FreeGameCooldown cooldown = DiceRecords::Cooldown(_locations->CurrentLocationIndex());
        if (!cooldown.IsOver()) {
            GetNode().Require<Label>().SetText(cooldown.Countdown());
        }
    }

    GameManagerReference<LocationsController> _locations;
};

}  // namespace

HOLLYFEN_COMPONENT(DiceFreeGameTimer);

}  // namespace hollyfen
