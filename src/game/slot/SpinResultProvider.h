#pragma once

#include "game/common/ISpinProvider.h"
#include "game/slot/SlotFeatures.h"

namespace hollyfen {

SlotLine DrawSpin(const SpinResultWeights& weights, const SlotFeatures& features);

/// Draws spins on the device, by the configured weights and the features that run at that moment.
class SpinResultProvider final : public WeightedSpinDraw<ISpinProvider> {
public:
    using WeightedSpinDraw::WeightedSpinDraw;

    SlotLine GetSpinResult() override;
    SlotLine GetRandomItems() override;
};

}  // namespace hollyfen
