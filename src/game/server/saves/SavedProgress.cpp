/*
 * Reduces a save to the few figures by which two saves are compared. IsAheadOf ranks them, while
 * CheckSaveData only tells whether they differ. Absent records fall back to defaults, so an empty
 * save reads as location 0 without progress.
 */
#include "game/server/saves/SavedProgress.h"

#include <algorithm>
#include <utility>

#include "game/common/PlayerProgress.h"
#include "game/common/TavelWallet.h"
#include "game/framework/DataStorage.h"

namespace hollyfen {
namespace {

/// A girl whom the record lacks has not been started on.
std::pair<int, int> CountersOf(const LocationProgress& location, std::size_t girlIndex) {
    const Progress girl = girlIndex < location.progress.size() ? location.progress[girlIndex] : Progress();
    return {girl.currentDialogId, girl.currentGiftId};
}

}  // namespace

SavedProgress SavedProgress::Of(const SaveContainer& save) {
    SavedProgress progress;
    if (const auto storage = save.Find<DataStorage>()) {
        progress.maxLocationIndex = storage->TryGetData<int>(LocationsProgress::MaxLocationIndexKey).value_or(0);
        // The index has to be read first, as it picks the key of the one location record that is
        // loaded.
        const std::string locationKey = LocationsProgress::LocationProgressKey(progress.maxLocationIndex);
        progress.location = storage->TryGetData<LocationProgress>(locationKey).value_or(LocationProgress());
        progress.purchases = storage->TryGetShared<LocationsPurchasesData>(LocationsPurchasesData::StorageKey);
    }
    if (const auto wallet = save.Find<TavelWallet>()) {
        progress.money = wallet->GetCurrency(TavelCurrencyType::Money);
    }
    return progress;
}

bool SavedProgress::IsAheadOf(const SavedProgress& other) const {
    // Location 2 with a total of 1 beats location 1 with a total of 40; on a full tie neither is
    // ahead.
    return std::pair(maxLocationIndex, location.Total()) > std::pair(other.maxLocationIndex, other.location.Total());
}

bool CheckSaveData(const SavedProgress& local, const SavedProgress& server) {
    if (local.maxLocationIndex != server.maxLocationIndex) {
        return true;
    }
    // The longer list sets the range: with two girls against three, the third is compared with
    // default counters.
    const std::size_t girls = std::max(local.location.progress.size(), server.location.progress.size());
    for (std::size_t girl = 0; girl < girls; ++girl) {
        if (CountersOf(local.location, girl) != CountersOf(server.location, girl)) {
            return true;
        }
    }
    // A save without a wallet counts as having 0 coins here.
    return local.money.value_or(0) != server.money.value_or(0);
}

}  // namespace hollyfen
