#pragma once

#include <utility>
#include <vector>

#include "game/common/ISpinProvider.h"
#include "game/slot/SlotFeatures.h"

namespace hollyfen {

SlotLine DrawSpin(const SpinResultWeights& weights, const SlotFeatures& features);

/// Draws spins on the device, by the configured weights and the features that run at that moment.
class SpinResultProvider final : public ISpinProvider {
public:
    explicit SpinResultProvider(SpinResultWeights weights) : _weights(std::move(weights)) {}

    SlotLine GetSpinResult() override;
    SlotLine GetRandomItems() override;
    void SetWeights(SpinResultWeights weights) override { _weights = std::move(weights); }
    SpinResultWeights& GetWeights() override { return _weights; }

private:
    SpinResultWeights _weights;
};

}  // namespace hollyfen
