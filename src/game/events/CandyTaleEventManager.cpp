/*
 * Keeps the candy count and the event's one-time flags in DataStorage, and grants the configured
 * photo when the count reaches its maximum.
 */
#include "game/events/CandyTaleEventManager.h"

#include <algorithm>

#include "game/common/EventSignals.h"
#include "game/common/FeatureGrants.h"
#include "game/framework/DataStorage.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr std::string_view CompletedKey = "CandyTaleEventCompleted";
constexpr std::string_view TutorialKey = "CandyTaleTutorial";
constexpr int ReelCount = 3;

}  // namespace

int CandyTaleEventManager::GetItemsCount() const {
    return _dataStorage->TryGetData(ItemsKey, 0);
}

int CandyTaleEventManager::GetItemsReward(int eventSymbols) const {
    // Clamped to one to three symbols, then shifted to an index: 0 and 1 give entry 0, 5 gives
    // entry 2. A list too short for the index makes at() throw.
    return _config.eventItemRewards.at(static_cast<std::size_t>(std::clamp(eventSymbols, 1, ReelCount) - 1));
}

void CandyTaleEventManager::AddEventItems(int amount) const {
    const int count = GetItemsCount() + amount;
    _dataStorage->PutData(ItemsKey, count);
    // One addition can jump past the maximum, as 98 plus 5 does with 100, hence the comparison by
    // range; the stored flag keeps later additions from granting the photo again.
    if (count >= _config.maxEventItems && !_dataStorage->TryGetData(CompletedKey, false)) {
        _photos->GrantPhoto(_config.photoId);
        _dataStorage->PutData(CompletedKey, true);
    }
    Signals::Fire(AddCandyTaleItemsSignal{amount});
}

bool CandyTaleEventManager::TakeTutorial() const {
    if (_dataStorage->TryGetData(TutorialKey, false)) {
        return false;
    }
    _dataStorage->PutData(TutorialKey, true);
    return true;
}

void CandyTaleEventConfig::Describe(Fields& fields) {
    fields("eventItemRewards", eventItemRewards);
    fields("maxEventItems", maxEventItems);
    fields("photoId", photoId);
}

}  // namespace hollyfen
