/*
 * Keeps the count as an integer under the key and reads a missing one as 0.
 */
#include "game/minigames/PaidCredit.h"

#include "game/common/SaveSignals.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"

namespace hollyfen {

void PaidCredit::Add() const {
    GetManager<DataStorage>().PutData(_key, Count() + 1);
    // Fired after the write, so whatever handles the signal finds the new count.
    Signals::Fire(SaveGameSignal{});
}

void PaidCredit::Spend() const {
    if (Has()) {
        GetManager<DataStorage>().PutData(_key, Count() - 1);
    }
}

int PaidCredit::Count() const {
    return GetManager<DataStorage>().TryGetData<int>(_key).value_or(0);
}

}  // namespace hollyfen
