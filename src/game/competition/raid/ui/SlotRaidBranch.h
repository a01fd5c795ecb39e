#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/MasqueradeRaid.h"

namespace hollyfen {

class HackAttackRaid;
class RaidController;
class SlotBranchHost;
class SlotRaidAnimation;

/// The raids that a spin can win: a banner, and then a raid scene in the machine's place. The scenes pay their own
/// rewards. The masquerade's triple plays its raid here too.
class SlotRaidBranch final : public Component, public IMasqueradeRaid {
public:
    void Describe(Fields& fields) override;

    /// On another player when the hack attack has found one for this spin, and otherwise on a preset opponent.
    void StartRaid(SlotBranchHost& slot, int bet);
    Task<> StartMasquerade(SlotBranchHost& slot, int bet) override;

private:
    Task<> RaidPlayer(SlotBranchHost& slot, int bet);
    Task<> RaidPresetOpponent(SlotBranchHost& slot, int bet);
    /// The slot event's points for a raid, while an event runs.
    static Task<> PayEventPoints(SlotBranchHost& slot, int bet);
    void ShowScene(const Component& scene, bool shown) const;

    /// The machine's body, which makes way for the scenes.
    Ref<Node> slotMachineParent;
    Ref<SlotRaidAnimation> raidAnimation;
    Ref<RaidController> raidController;
    Ref<HackAttackRaid> hackAttackRaid;
};

}  // namespace hollyfen
