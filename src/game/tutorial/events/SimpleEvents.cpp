/*
 * Ties each single-hint event to the game signals that start and end it. The constructors
 * subscribe, so an event listens as soon as it exists, and a handler calls Fire when its condition
 * holds. Several of them end through CompleteOnOwnStep, while others rely on a hint click or a
 * closing window. The events also meet through signals: BetUnlockedEvent answers a
 * CompleteEventStep with HintClicked, which CollectableUnlockedEvent hears.
 */
#include "game/tutorial/events/SimpleEvents.h"

#include <algorithm>
#include <utility>

#include "game/common/BonusSlotSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TutorialSignals.h"
#include "game/common/VipSignals.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// The signal reaches every subscriber whatever step it names, so the name check keeps one event's
// step from completing another.
void CompleteOnOwnStep(TutorialEvent& event) {
    Signals::Subscribe<CompleteEventStep>(event, [&event](const CompleteEventStep& signal) {
        if (signal.stepName == event.Name()) {
            event.Complete();
        }
    });
}

}  // namespace

TutorialCombinationEvent::TutorialCombinationEvent(std::string name, std::string localization, TutorialOptions options,
                                                   SlotMachineItem item)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options)) {
    Signals::Subscribe<OnSlotFired>(*this, [this, item](const OnSlotFired& spin) {
        // Three Raid symbols fire the Raid event, while two Raid and a Wallet do not. An empty
        // result would also pass, as all_of is true for no elements.
        if (std::ranges::all_of(spin.result, [item](SlotMachineItem symbol) { return symbol == item; })) {
            Fire();
        }
    });
}

BetUnlockedEvent::BetUnlockedEvent(std::string name, std::string localization, TutorialOptions options)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options)) {
    // Works as a latch: the first signal with false clears _betBlocked, and a later true cannot
    // set it again.
    Signals::Subscribe<BetButtonBlockedSignal>(
        *this, [this](const BetButtonBlockedSignal& signal) { _betBlocked = _betBlocked && signal.value; });
    Signals::Subscribe<SpinCompletedSignal>(*this, &BetUnlockedEvent::OnSpinCompleted);
    // Every event's step closes the open hint this way, and does so before any group moves on to its next.
    Signals::Subscribe<CompleteEventStep>(*this, [] { Signals::Fire(HintClicked{}); });
    CompleteOnOwnStep(*this);
}

void BetUnlockedEvent::OnSpinCompleted() {
    if (_betBlocked) {
        return;
    }
    Signals::Fire(StopAutoSpinSignal{});
    // Dropped before Fire, so later spins cannot fire the event again.
    Signals::Unsubscribe<SpinCompletedSignal>(*this);
    Fire();
}

CollectableUnlockedEvent::CollectableUnlockedEvent(std::string name, std::string localization, TutorialOptions options)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options)) {
    Signals::Subscribe<ShowEventTutorialSignal>(*this, &CollectableUnlockedEvent::OnShowEventTutorial);
    Signals::Subscribe<HintClicked>(*this, &CollectableUnlockedEvent::OnHintClicked);
}

void CollectableUnlockedEvent::OnShowEventTutorial() {
    // A done event shows no hint, so no click would ever lift its block.
    const bool isDone = onFired.IsEmpty();
    // Returning here keeps the subscription, so the next ShowEventTutorialSignal tries again.
    if (isDone || !_slotEvents || !_slotEvents->CanShowWindow()) {
        return;
    }
    Signals::Fire(StopAutoSpinSignal{});
    Signals::Fire(SlotAnimationStateSignal{true});
    Signals::Unsubscribe<ShowEventTutorialSignal>(*this);
    // The block goes out before Fire, so it is already announced when the hint's event fires.
    // OnHintClicked sends the matching false.
    Signals::Fire(SlotEventsTutorialBlockSignal{true});
    Fire();
}

// Reacts to any HintClicked, including the one that BetUnlockedEvent sends for a
// CompleteEventStep.
void CollectableUnlockedEvent::OnHintClicked() {
    Signals::Fire(SlotAnimationStateSignal{false});
    Signals::Fire(SlotEventsTutorialBlockSignal{false});
}

// Passes RegisterOnComplete to the base, as EventGroup does; the other events in this file leave
// that argument out.
BonusSlotEvent::BonusSlotEvent(std::string name, std::string localization, TutorialOptions options)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options), EventType::RegisterOnComplete) {
    Signals::Subscribe<BonusEventOpenedSignal>(*this, [this] { Fire(); });
    CompleteOnOwnStep(*this);
}

VipEvent::VipEvent(std::string name, std::string localization, TutorialOptions options)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options)) {
    Signals::Subscribe<VipClubUnlockedSignal>(*this, &VipEvent::Fire);
    CompleteOnOwnStep(*this);
}

TournamentEvent::TournamentEvent(std::string name, std::string localization, TutorialOptions options)
    : TutorialEvent(std::move(name), std::move(localization), std::move(options)) {
    Signals::Subscribe<TournamentWindowOpened>(*this, &TournamentEvent::Fire);
    // Closing the window completes the event, with no CompleteEventStep needed.
    Signals::Subscribe<TournamentWindowClosed>(*this, &TournamentEvent::Complete);
}

}  // namespace hollyfen
