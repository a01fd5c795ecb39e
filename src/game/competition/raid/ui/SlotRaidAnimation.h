#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "game/slot/ui/overlays/SlotAnimation.h"

namespace hollyfen {

enum class RaidForm { Regular, HackAttack, Masquerade };

/// The banner that announces a raid over the slot screen.
class SlotRaidAnimation final : public SlotAnimation {
public:
    void Describe(Fields& fields) override;

    /// Ends when the banner hands over to the raid scene.
    Task<> PlayBanner(RaidForm form, int tournamentPoints);

private:
    Task<> Animate(Parameters parameters, Action addRewardCallback) override;

    Ref<Image> image;
    /// By `RaidForm`.
    std::vector<Sprite> sprites;
};

}  // namespace hollyfen
