#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class BetButton;
class SlotEventProgressBar;
class SlotMachine;
class SpinButton;
class TavelWallet;

/// Pays the slot event's items: they fly to the event bar, and every milestone that they reach is then paid in turn.
class SlotEventPayout final : public Component {
public:
    /// Whether raids and dressings earn event points too. They do not while the candy layer is on.
    static bool ActivitiesPay();

    void Describe(Fields& fields) override;

    /// Both end when the bar has come to rest on the next milestone.
    Task<> Pay(int items);
    Task<> PayActivity(SlotEventActivityType activity, int bet);

private:
    Task<> FlyToBar(int items);
    Task<> TryCollectEventRewards(std::vector<ReachedMilestone> rewards);
    Task<> CollectEventRewards(std::vector<ReachedMilestone> rewards);
    Task<> PayMilestone(ReachedMilestone reward);
    void Lock(bool locked) const;
    int Balance() const;

    Ref<SlotMachine> slotMachine;
    Ref<SpinButton> spinButton;
    Ref<BetButton> betButton;
    Ref<SlotEventProgressBar> eventProgressBar;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<SlotEventsManager> _events;
};

}  // namespace hollyfen
