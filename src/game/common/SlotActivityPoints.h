#pragma once

#include "core/async/Task.h"

namespace hollyfen {

class SlotBranchHost;

enum class SlotEventActivityType { Raid = 0, Dressing = 1, Event = 2 };

/// The slot event's part of the slot screen, as the other triples meet it: while an event runs, a raid or a dressing
/// earns its points too. The branches find it with `SlotBranchHost::Part`.
class ISlotActivityPoints {
public:
    /// Whether raids and dressings earn event points now. They do not while the candy layer is on.
    virtual bool ActivitiesPay() const = 0;
    /// Ends when the event bar has come to rest on the next milestone.
    virtual Task<> PayActivity(SlotBranchHost& slot, SlotEventActivityType activity, int bet) = 0;

protected:
    ISlotActivityPoints() = default;
    ISlotActivityPoints(const ISlotActivityPoints&) = default;
    ISlotActivityPoints& operator=(const ISlotActivityPoints&) = default;
    ~ISlotActivityPoints() = default;
};

}  // namespace hollyfen
