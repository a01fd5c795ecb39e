#pragma once

#include "game/slot/ui/overlays/SlotMoneyAnimation.h"

namespace hollyfen {

/// The coin overlay that credits the coins itself, on the tap.
class FreeMoneyAnimation final : public SlotMoneyAnimation {
public:
    void Describe(Fields& fields) override;

    /// Callers that credit the coins themselves switch this off before starting.
    bool addReward = true;

private:
    Task<> PlaySecondAnimation(Action credit) override;
    void CreditUnseen(const Action& addRewardCallback) override;
    void Collect() const;

    bool useInAppSignal = false;
};

}  // namespace hollyfen
