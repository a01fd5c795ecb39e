#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Owns the mask of the layers that may be touched. During a tutorial step, and while the opening film plays, that is
/// only the layer of the highlighted controls. It lives among the persistent objects, so a restart leaves its mask as
/// it is.
class InputBlocker final : public Component, public IGameManager {
public:
    static constexpr Layer TutorialUiLayer = Layer::Tutorial;

    /// Fired at every setting of the mask, changed or not.
    struct SetRayCastSignal {
        LayerMask layer = AllLayers;
    };

    /// Registers the blocker for this start of the game.
    void Init() { ManagersHolder::AddManager<InputBlocker>(*this); }

    void SetRaycastLayer() { SetMask(MaskOf(TutorialUiLayer)); }
    void SetDefaultRaycastLayer() { SetMask(AllLayers); }
    LayerMask GetCurrentLayer() const { return _currentLayer; }

private:
    void SetMask(LayerMask mask);

    LayerMask _currentLayer = AllLayers;
};

}  // namespace hollyfen
