/*
 * Credits event items first and then lets the display catch up. Pay raises the wallet and the
 * candy count, waits for the flight to the bar, and only then asks the events manager for reached
 * milestones. Those are played through one after another on the bar and paid, with the slot's bet,
 * spin and main UI locked meanwhile. Finally the bar moves to the next milestone and fills to the
 * balance.
 */
#include "game/events/ui/SlotEventPayout.h"

#include <utility>

#include "core/async/Wait.h"
#include "game/common/FeatureGrants.h"
#include "game/common/SlotBranchTable.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/common/ui/SlotRewardsAnimation.h"
#include "game/events/CandyTaleEventManager.h"
#include "game/events/EventWindows.h"
#include "game/events/ui/SlotEventProgressBar.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(SlotEventPayout);

// While the candy layer is on, activities earn nothing here, even if a slot event is running.
bool SlotEventPayout::ActivitiesPay() const {
    return !CandyTaleEventManager::IsEventActive() && GetManager<SlotEventsManager>().IsEventActive();
}

void SlotEventPayout::Describe(Fields& fields) {
    fields("eventProgressBar", eventProgressBar);
}

Task<> SlotEventPayout::Pay(SlotBranchHost& slot, int items) {
    // Credited before the flight, so the landing callback can read the new balance from the wallet
    // and the milestones are reckoned with these items included.
    _wallet->Increase(TavelCurrencyType::EventItems, items);
    GetManager<CandyTaleEventManager>().AddEventItems(items);
    co_await FlyToBar(slot, items);
    slot.SetSpinBlocked(false);
    Signals::Fire(OnSlotRewarded{SlotMachineItem::Event});
    Signals::Fire(SlotAnimationStateSignal{false});
    co_await TryCollectEventRewards(slot, _events->TryGetRewards());
}

// Items are the activity's reward times the bet: 2 at a bet of 10 gives 20. Without an event Pay
// still runs, with 0 items, so its release of the spin and its signals are not missed.
Task<> SlotEventPayout::PayActivity(SlotBranchHost& slot, SlotEventActivityType activity, int bet) {
    const SlotEventConfig* event = _events->CurrentEventConfig();
    return Pay(slot, event != nullptr ? event->RewardFor(activity) * bet : 0);
}

Task<> SlotEventPayout::FlyToBar(const SlotBranchHost& slot, int items) {
    const auto onFirstLanding = [this, items] {
        // Balance already contains the whole amount, so one call moves the bar all the way, as far
        // as its milestone allows.
        eventProgressBar->SetValue(Balance(), false);
        Signals::Fire(ShowCollectibleAmountSignal{items});
    };
    const Sprite sprite = slot.ExtraSymbolSprite(SlotMachineItem::Event, _events->CurrentEventSpriteId());
    return SlotRewardsAnimation::Fly(*this, WindowsList::SlotFlyAnimationEvent,
                                     {.amount = items, .callback = Guarded(*this, onFirstLanding), .sprite = sprite});
}

Task<> SlotEventPayout::TryCollectEventRewards(SlotBranchHost& slot, std::vector<ReachedMilestone> rewards) {
    Lock(slot, true);
    // The landing may have started a fill. The wait is made only while one is playing, since the
    // callback comes from that fill and would not be raised for a resting bar.
    if (eventProgressBar->IsAnimPlaying()) {
        co_await WaitFor(eventProgressBar->animationCallback);
    }
    // Read before the move below, which hands the list over.
    const bool reachedAny = !rewards.empty();
    co_await CollectEventRewards(std::move(rewards));
    Lock(slot, false);

    if (reachedAny) {
        // Empties the bar after a reached milestone, so that the fill to the next one starts from
        // 0.
        eventProgressBar->SetValue(0, true);
    }
    if (const SlotEventRewardConfig* next = _events->GetCurrentReward()) {
        co_await eventProgressBar->SetReward(*next, false, true);
    }
    // The fill is started first and awaited last, so the buttons are released without waiting for
    // it.
    const Task<> filling = eventProgressBar->SetValue(Balance(), false);
    Signals::Fire(BlockInteractableButtonsSignal{false});
    co_await filling;
}

// Takes the list by value, so the references in the loop stay valid across the waits. With two
// milestones, the bar fills to the first, pays it, drops to 0, changes to the second, fills and
// pays again.
Task<> SlotEventPayout::CollectEventRewards(std::vector<ReachedMilestone> rewards) {
    for (const ReachedMilestone& reward : rewards) {
        // The first one is on the bar already.
        if (&reward != &rewards.front()) {
            eventProgressBar->SetValue(0, true);
            co_await eventProgressBar->SetReward(reward, false, true);
        }
        co_await eventProgressBar->SetValue(reward.currentEventPoints, false);
        co_await PayMilestone(reward);
    }
}

Task<> SlotEventPayout::PayMilestone(ReachedMilestone reward) {
    const SlotOverlays& overlays = GetManager<SlotOverlays>();
    // Copies the debt, so the action does not depend on the reward record when an animation runs
    // it later.
    const Action credit = [debt = reward.debt] { OwedRewards::Pay(debt); };
    switch (reward.rewardType) {
        case SlotEventRewardType::Money:
            co_await overlays.coins->Play({reward.currentReward}, credit);
            break;
        case SlotEventRewardType::Energy:
            co_await SlotRewardsAnimation::Fly(*this, WindowsList::SlotFlyAnimationEnergy,
                                               {.amount = reward.currentReward, .callback = credit});
            break;
        case SlotEventRewardType::Chest: {
            const Completion<> opened;
            // The chest is granted through OpenChest and not through credit, so its debt is struck
            // off rather than paid; paying it too would give the reward twice.
            OwedRewards::StrikeOff(reward.debt);
            GetManager<ChestGrants>().OpenChest(reward.additionalRewardType, reward.currentReward,
                                                [opened] { opened.Complete(); });
            // Holds the next milestone back until the chest's callback has completed.
            co_await opened;
            break;
        }
        case SlotEventRewardType::Jewelry:
            co_await overlays.jewelry->Play({.amount = reward.currentReward, .blockUI = false});
            // This overlay is not given the action, so the debt is paid here after it has played.
            credit();
            break;
    }
}

void SlotEventPayout::Lock(SlotBranchHost& slot, bool locked) {
    slot.SetBetBlocked(locked);
    slot.SetSpinBlocked(locked);
    Signals::Fire(BlockMainUISignal{locked});
}

// Clamped to int because the bar works in int while the wallet holds a big integer.
int SlotEventPayout::Balance() const {
    return _wallet->GetCurrency(TavelCurrencyType::EventItems).ToInt32Clamped();
}

}  // namespace hollyfen
