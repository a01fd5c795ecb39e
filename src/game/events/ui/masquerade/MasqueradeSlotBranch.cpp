// The masquerade's triple: while it runs, its symbol stands in for the raid's, and it plays a raid of its own.
#include "game/common/MasqueradeRaid.h"
#include "game/common/SlotBranchTable.h"
#include "game/events/HalloweenManager.h"

namespace hollyfen {
namespace {

constexpr int MasqueradeRaidLook = 1;
constexpr int SwitchedOffLook = 0;

void BeginMasquerade(SlotBranchHost& slot, const SlotWin& win) {
    slot.Part<IMasqueradeRaid>().StartMasquerade(slot, win.bet);
}

bool MasqueradeRuns() {
    static const GameManagerReference<HalloweenManager> masquerade;
    return masquerade && masquerade->IsActive();
}

std::optional<int> MasqueradeLook() {
    return MasqueradeRuns() ? std::nullopt : std::optional(SwitchedOffLook);
}

const SlotBranchTable::Entry masquerade(SlotMachineItem::Halloween,
                                        {.start = &BeginMasquerade,
                                         .waitsForHint = false,
                                         .runs = &MasqueradeRuns,
                                         .look = &MasqueradeLook,
                                         .standsInFor = std::pair(SlotMachineItem::Raid, MasqueradeRaidLook)});

}  // namespace
}  // namespace hollyfen
