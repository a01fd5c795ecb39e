#pragma once

#include "game/slot/ui/overlays/SlotEnergyAnimation.h"

namespace hollyfen {

/// Shows purchased energy flying in, for the energy bar. It never touches the wallet: each arriving icon runs the
/// reward callback, and the bar counts the rest itself.
class SlotInAppEnergyAnimation final : public SlotEnergyAnimation {
private:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;
    Task<> FinalAnimation() override { return FlyIcons(_addRewardCallback); }

    Action _addRewardCallback;
};

}  // namespace hollyfen
