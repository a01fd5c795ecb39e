/*
 * Boils the state of the running game down to whether a player could act now. Four flags follow
 * signals from construction on, and IsIdle joins them with what it looks up on the stage at each
 * call. Signals raised before construction are missed, so the object has to be made early on each
 * new bus.
 */
#include "play/Activity.h"

#include "engine/scene/Stage.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/competition/raid/ui/RaidController.h"
#include "game/events/bonusslot/ui/BonusSlotMachine.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/startup/ui/loading/LoadingView.h"

namespace hollyfen {

Activity::Activity() {
    Signals::Subscribe<SlotMachineStateSignal>(*this, [this](const SlotMachineStateSignal& signal) {
        _spinning = signal.currentState != SlotMachineState::Idle;
    });
    Signals::Subscribe<SlotAnimationStateSignal>(
        *this, [this](const SlotAnimationStateSignal& signal) { _animating = signal.playing; });
    Signals::Subscribe<BlockInteractableButtonsSignal>(
        *this, [this](const BlockInteractableButtonsSignal& signal) { _buttonsLocked = signal.value; });
    Signals::Subscribe<BlockMainUISignal>(*this,
                                          [this](const BlockMainUISignal& signal) { _mainLocked = signal.value; });
}

namespace {

// A stage without a bonus machine counts as idle.
bool BonusMachineIdle() {
    const auto* machine = Stage::Current().Root().GetComponentInChildren<BonusSlotMachine>();
    return machine == nullptr || machine->State() == BonusSlotMachineState::Idle;
}

}  // namespace

bool Activity::IsIdle() const {
    // The scene comes first because the lookups below rely on the animation manager and the
    // loading view being there.
    if (Stage::Current().SceneName() != "Main" || _spinning || _animating || _buttonsLocked || _mainLocked) {
        return false;
    }
    // A raid blocks just by being on the stage, whatever its state.
    return !ManagersHolder::TryGetManager<SlotAnimationManager>()->AnyAnimationActive() &&
           Stage::Current().Root().GetComponentInChildren<RaidController>() == nullptr && BonusMachineIdle() &&
           !Stage::Current().Root().GetComponentInChildren<LoadingView>()->IsShown();
}

}  // namespace hollyfen
