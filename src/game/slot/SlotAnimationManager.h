#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Knows whether a reward overlay is up. It is a flag and no count: of two overlays, the first to finish clears it.
class SlotAnimationManager final : public IGameManager {
public:
    bool AnyAnimationActive() const { return _anyAnimationActive; }
    void SetAnyAnimationActive(bool active) { _anyAnimationActive = active; }

private:
    bool _anyAnimationActive = false;
};

}  // namespace hollyfen
