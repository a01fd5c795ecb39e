/*
 * Decides at start whether scripted spins run, and if so holds the locks until they are reported
 * complete. OnStarted locks the bet and blocks the interface each time the slot machine is the
 * current container, and OnSpinsCompleted undoes both.
 */
#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/ScriptedSpins.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/ui/MainScreen.h"
#include "game/framework/Signals.h"
#include "game/slot/ui/bets/BetButton.h"

namespace hollyfen {
namespace {

/// Scripts a new player's first spins, and keeps the bet and the main screen's controls locked until they are over.
class SlotMachineTutorialController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("betButton", betButton);
        fields("hint", hint);
    }

private:
    void OnStarted() override {
        const bool scripted = ScriptedSpins::Start();
        // Called with false as well, so that a player without scripted spins gets an open bet and
        // no hint.
        LockBet(scripted);
        if (!scripted) {
            return;
        }
        Signals::Subscribe<TutorialSpinsCompletedSignal>(*this, &SlotMachineTutorialController::OnSpinsCompleted);
        // The subscription below hears only later switches, so the container that is already open
        // is handled here.
        BlockInterfaceIn(GetManager<IUIContainers>().CurrentContainer());
        Signals::Subscribe<UIContainerSwitchSignal>(
            *this, [](const UIContainerSwitchSignal& signal) { BlockInterfaceIn(signal.currentContainer); });
    }

    // Only ever blocks. Leaving the slot machine does not lift the block; OnSpinsCompleted does.
    static void BlockInterfaceIn(ContainerType container) {
        if (container == ContainerType::SlotMachine) {
            Signals::Fire(TutorialUIBlockerSignal{true});
        }
    }

    void LockBet(bool locked) const {
        betButton->SetDisabled(locked);
        hint->SetActive(locked);
    }

    void OnSpinsCompleted() {
        LockBet(false);
        Signals::Fire(BetButtonBlockedSignal{false});
        Signals::Fire(TutorialUIBlockerSignal{false});
        // Otherwise the next switch to the slot machine would block the interface again.
        Signals::Unsubscribe<UIContainerSwitchSignal>(*this);
    }

    Ref<BetButton> betButton;
    /// Shown while scripted spins remain.
    Ref<Node> hint;
};

}  // namespace

HOLLYFEN_COMPONENT(SlotMachineTutorialController);

}  // namespace hollyfen
