#pragma once

#include <utility>
#include <vector>

#include "game/slot/ISpinProvider.h"

namespace hollyfen {

/// The running features, each of which brings its own symbol onto the reels.
struct SlotFeatures {
    bool slotEvent = false;
    bool tournament = false;
    bool masquerade = false;
    bool trueOrFalse = false;

    /// Asks the features' managers. One that is not registered does not run.
    static SlotFeatures Current();

    bool Allows(SlotMachineItem item) const;
};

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
