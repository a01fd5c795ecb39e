#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class HackAttackRaid;
class RaidController;
class SlotEventPayout;
class SlotRaidAnimation;
class SpinButton;

/// The raids that a spin can win: a banner, and then a raid scene in the machine's place. The scenes pay their own
/// rewards.
class SlotRaidBranch final : public Component {
public:
    void Describe(Fields& fields) override;

    /// On another player when the hack attack has found one for this spin, and otherwise on a preset opponent.
    void StartRaid(int bet);
    Task<> StartMasquerade(int bet);

private:
    Task<> RaidPlayer(int bet);
    Task<> RaidPresetOpponent(int bet);
    void ShowScene(const Component& scene, bool shown) const;

    Ref<SpinButton> spinButton;
    Ref<SlotEventPayout> eventPayout;
    /// The machine's body, which makes way for the scenes.
    Ref<Node> slotMachineParent;
    Ref<SlotRaidAnimation> raidAnimation;
    Ref<RaidController> raidController;
    Ref<HackAttackRaid> hackAttackRaid;
};

}  // namespace hollyfen
