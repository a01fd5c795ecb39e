/*
 * Keeps one branch per feature and answers from it what a symbol starts, whether it may appear and
 * which picture it shows. A running feature can stand in for another symbol, and that overrides
 * the symbol's own branch in both `Runs` and `Look`.
 */
#include "game/common/SlotBranchTable.h"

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
    // `emplace` leaves an existing branch in place and reports it, so a duplicate throws instead
    // of replacing. From an entry at namespace scope, the exception ends the program at startup.
    if (!branch.start || !Branches().emplace(feature, std::move(branch)).second) {
        throw ArgumentError(EnumName(feature) + " has a branch already, or one that starts nothing");
    }
}

const SlotBranchTable::Branch* SlotBranchTable::Find(SlotMachineItem feature) {
    const auto found = Branches().find(feature);
    return found != Branches().end() ? &found->second : nullptr;
}

namespace {

bool BranchRuns(const SlotBranchTable::Branch& branch) {
    return !branch.runs || branch.runs();
}

/// The running feature that stands in for the symbol, if any.
const SlotBranchTable::Branch* StandIn(SlotMachineItem symbol) {
    // The map is ordered by feature value, so if two running features stand in for one symbol, the
    // lower value wins.
    for (const auto& [feature, branch] : Branches()) {
        if (branch.standsInFor && branch.standsInFor->first == symbol && BranchRuns(branch)) {
            return &branch;
        }
    }
    return nullptr;
}

}  // namespace

bool SlotBranchTable::Runs(SlotMachineItem symbol) {
    const Branch* branch = Find(symbol);
    // A symbol without a branch may appear too, unless it is stood in for.
    return (branch == nullptr || BranchRuns(*branch)) && StandIn(symbol) == nullptr;
}

std::optional<int> SlotBranchTable::Look(SlotMachineItem symbol) {
    // Asked first: while a feature with `standsInFor` {Money, 2} runs, Money looks like extra
    // picture 2 whatever its own `look` says, and `Runs` answers false for it.
    if (const Branch* standIn = StandIn(symbol)) {
        return standIn->standsInFor->second;
    }
    const Branch* branch = Find(symbol);
    return branch != nullptr && branch->look ? branch->look() : std::nullopt;
}

}  // namespace hollyfen
