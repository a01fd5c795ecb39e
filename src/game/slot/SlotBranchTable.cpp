/*
 * Holds at most one branch for each feature, filled by entries and looked up by symbol.
 */
#include "game/slot/SlotBranchTable.h"

#include <map>
#include <utility>

#include "core/Errors.h"
#include "core/records/EnumNames.h"

namespace hollyfen {
namespace {

std::map<SlotMachineItem, SlotBranchTable::Branch>& Branches() {
    static std::map<SlotMachineItem, SlotBranchTable::Branch> branches;
    return branches;
}

}  // namespace

SlotBranchTable::Entry::Entry(SlotMachineItem feature, Branch branch) {
    // `start` is tested first, so a branch without one is never stored; `emplace` keeps the
    // existing branch on a duplicate.
    if (!branch.start || !Branches().emplace(feature, std::move(branch)).second) {
        throw ArgumentError(EnumName(feature) + " has a branch already, or one that starts nothing");
    }
}

const SlotBranchTable::Branch* SlotBranchTable::Find(SlotMachineItem feature) {
    const auto found = Branches().find(feature);
    // The pointer stays valid, since map nodes do not move and nothing erases them.
    return found != Branches().end() ? &found->second : nullptr;
}

}  // namespace hollyfen
