#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/SlotActivityPoints.h"
#include "game/events/SlotEventsManager.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class SlotBranchHost;
class SlotEventProgressBar;
class TavelWallet;

/// Pays the slot event's items: they fly to the event bar, and every milestone that they reach is then paid in turn.
class SlotEventPayout final : public Component, public ISlotActivityPoints {
public:
    void Describe(Fields& fields) override;

    bool ActivitiesPay() const override;
    /// Ends when the bar has come to rest on the next milestone, as `PayActivity` does.
    Task<> Pay(SlotBranchHost& slot, int items);
    Task<> PayActivity(SlotBranchHost& slot, SlotEventActivityType activity, int bet) override;

private:
    Task<> FlyToBar(const SlotBranchHost& slot, int items);
    Task<> TryCollectEventRewards(SlotBranchHost& slot, std::vector<ReachedMilestone> rewards);
    Task<> CollectEventRewards(std::vector<ReachedMilestone> rewards);
    Task<> PayMilestone(ReachedMilestone reward);
    static void Lock(SlotBranchHost& slot, bool locked);
    int Balance() const;

    Ref<SlotEventProgressBar> eventProgressBar;
    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<SlotEventsManager> _events;
};

}  // namespace hollyfen
