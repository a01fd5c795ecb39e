#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/SlotMachineItem.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class SlotEnergyPayBackAnimation;
class SlotEventPayout;
class SlotMachineWin;
class SlotRaidBranch;
class SpinButton;
class TavelWallet;

/// Plays the feature that a spin has won. Each branch pays, reports the spin as collected, frees what it blocked and
/// resumes auto-spin.
class SlotBranches final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `symbols` is how many of the feature's symbol are on the line.
    void Start(SlotMachineItem feature, int symbols, int bet);

private:
    Task<> PayEnergy(int bet);
    void PayTournamentPoints(int bet);
    Task<> PayJackpot(int bet);
    Task<> PayEventItems(int symbols, int bet);
    void StartDressing(int bet);
    Task<> FinishDressing(int payBack, int bet);
    Task<> PlayTrueOrFalse(int bet);

    Ref<SpinButton> spinButton;
    Ref<SlotMachineWin> winAmount;
    Ref<SlotEnergyPayBackAnimation> energyPayBackAnimation;
    Ref<SlotEventPayout> eventPayout;
    Ref<SlotRaidBranch> raids;
    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace hollyfen
