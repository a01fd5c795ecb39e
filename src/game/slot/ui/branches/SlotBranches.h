#pragma once

#include "engine/scene/Component.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotMachineItem.h"

namespace hollyfen {

class BetButton;
class SlotEnergyPayBackAnimation;
class SlotMachine;
class SlotMachineWin;
class SpinButton;

/// Plays the feature that a spin has won, with the branch that the feature has registered in `SlotBranchTable`, and
/// lends the branch the machine's parts.
class SlotBranches final : public Component, public SlotBranchHost {
public:
    void Describe(Fields& fields) override;

    /// `symbols` is how many of the feature's symbol are on the line.
    void Start(SlotMachineItem feature, int symbols, int bet);

    SpinButton& Spin() const { return *spinButton; }
    SlotMachineWin& WinAmount() const { return *winAmount; }

    Owner& Lifetime() override { return *this; }
    void ResumeAutoSpin() override;
    void SetSpinBlocked(bool blocked) override;
    void SetBetBlocked(bool blocked) override;
    Sprite SymbolSprite(SlotMachineItem symbol) const override;
    Sprite ExtraSymbolSprite(SlotMachineItem symbol, int index) const override;
    Task<> AnimateEnergyPayBack(int energy) override;
    /// The parts stand beside the branches.
    const Node& Screen() const override { return GetNode().Parent() != nullptr ? *GetNode().Parent() : GetNode(); }

private:
    Ref<SpinButton> spinButton;
    Ref<BetButton> betButton;
    Ref<SlotMachine> slotMachine;
    Ref<SlotMachineWin> winAmount;
    Ref<SlotEnergyPayBackAnimation> energyPayBackAnimation;
};

}  // namespace hollyfen
