/*
 * Works out the barred symbols afresh on each call, from what the branch table answers at that
 * moment.
 */
#include "game/slot/SlotFeatures.h"

#include "core/records/EnumNames.h"
#include "game/common/SlotBranchTable.h"

namespace hollyfen {

SlotFeatures SlotFeatures::Current() {
    // Seeded, because the loop only adds: no branch can allow the key.
    SlotFeatures features{.off = {SlotMachineItem::Key}};
    for (const Enumerator& symbol : Enumerators<SlotMachineItem>()) {
        if (const auto item = static_cast<SlotMachineItem>(symbol.value); !SlotBranchTable::Runs(item)) {
            features.off.insert(item);
        }
    }
    return features;
}

}  // namespace hollyfen
