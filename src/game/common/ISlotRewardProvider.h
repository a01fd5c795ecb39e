#pragma once

#include "core/math/BigInteger.h"
#include "game/common/SlotMachineItem.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Prices the symbols of a spin.
class ISlotRewardProvider : public virtual IGameManager {
public:
    /// The coins or energy that so many of a symbol pay per unit of bet.
    virtual BigInteger GetReward(SlotMachineItem itemType, int level, int itemsCount) = 0;
};

}  // namespace hollyfen
