#pragma once

#include "game/common/ui/IconFlightAnimation.h"

namespace hollyfen {

class JackpotProgressBar;

/// The gold overlay: icons fly to the jackpot bar by themselves, and each adds one Gold.
class SlotJackpotAnimation final : public IconFlightAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;

private:
    void LiftProgressBar(bool lifted) const;

    OptionalRef<JackpotProgressBar> progressBar;
};

}  // namespace hollyfen
