#pragma once

#include "core/async/Task.h"

namespace hollyfen {

class SlotBranchHost;

/// The raid's part of the slot screen, as the masquerade's triple meets it: while the masquerade runs, its triple plays
/// a raid of its own in the raid's scene. The branch finds it with `SlotBranchHost::Part`.
class IMasqueradeRaid {
public:
    /// A raid whose prize is a piece of the costume. It pays, reports the spin as collected and resumes auto-spin.
    virtual Task<> StartMasquerade(SlotBranchHost& slot, int bet) = 0;

protected:
    IMasqueradeRaid() = default;
    IMasqueradeRaid(const IMasqueradeRaid&) = default;
    IMasqueradeRaid& operator=(const IMasqueradeRaid&) = default;
    ~IMasqueradeRaid() = default;
};

}  // namespace hollyfen
