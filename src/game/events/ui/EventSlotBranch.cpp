// The slot event's symbols: their items fly to the event bar. While the candy layer is on, any count of them pays.
#include "core/Log.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/SlotEventsManager.h"
#include "game/events/ui/SlotEventPayout.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

// Blocks the spin and reports the animation as running; SlotEventPayout::Pay undoes both once the
// items have flown. Auto spin resumes only after Pay has ended, milestones included. The win is
// taken by value because it must outlive the caller's reference across the wait.
Task<> PayEventItems(Owner& /*machine*/, SlotBranchHost& slot, SlotWin win) {
    Log::Info("Event!");
    slot.SetSpinBlocked(true);
    Signals::Fire(SlotAnimationStateSignal{true});
    const SlotEventsManager& events = GetManager<SlotEventsManager>();
    // Items for a bet of 1. The candy layer derives them from the number of symbols, other events
    // use a fixed reward; 3 per bet at a bet of 5 pays 15.
    const int perBet = CandyTaleEventManager::IsEventActive()
                           ? GetManager<CandyTaleEventManager>().GetItemsReward(win.symbols)
                           : events.ActivityReward();
    if (const SlotEventConfig* event = events.CurrentEventConfig(); event != nullptr && !event->eventId.empty()) {
        Signals::Fire(CollectEventRewardSignal{perBet * win.bet});
    }
    co_await slot.Part<SlotEventPayout>().Pay(slot, perBet * win.bet);
    Signals::Fire<SpinRewardCollectedSignal>();
    slot.ResumeAutoSpin();
}

void StartEventItems(SlotBranchHost& slot, const SlotWin& win) {
    PayEventItems(slot.Lifetime(), slot, win);
}

// The reference is created at the first call, not at program start. A missing manager counts as no
// event.
bool EventRuns() {
    static const GameManagerReference<SlotEventsManager> events;
    return events && events->IsEventActive();
}

/// The running event's own item.
std::optional<int> EventLook() {
    return EventRuns() ? std::optional(GetManager<SlotEventsManager>().CurrentEventSpriteId()) : std::nullopt;
}

// Holds functions rather than values, so the answers follow the event as it starts and ends.
const SlotBranchTable::Entry event(SlotMachineItem::Event, {.start = &StartEventItems,
                                                            .startsAtAnyCount = &CandyTaleEventManager::IsEventActive,
                                                            .runs = &EventRuns,
                                                            .look = &EventLook});

}  // namespace
}  // namespace hollyfen
