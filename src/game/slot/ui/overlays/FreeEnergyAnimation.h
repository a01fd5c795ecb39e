#pragma once

#include "game/slot/ui/overlays/SlotEnergyAnimation.h"

namespace hollyfen {

/// The energy overlay that can credit everything at once, with no flight.
class FreeEnergyAnimation final : public SlotEnergyAnimation {
public:
    void Describe(Fields& fields) override;

    /// Callers that credit the energy themselves switch this off before starting. It counts only without the flight.
    bool addReward = true;

private:
    Task<> FinalAnimation() override;

    bool showFlyingItems = false;
    bool useInAppSignal = false;
};

}  // namespace hollyfen
