/*
 * Looks up what a chest holds and draws single cards by weight. Opening is handed to the provider,
 * which calls back here for the chest's rewards and for each card. A draw picks a set first and
 * then a card within it; it leaves the player's collection unchanged, as granting is the
 * provider's part.
 */
#include "game/collection/ChestRewardManager.h"

#include <utility>

#include "core/Log.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

/// Draws one of the ids by the weight of its row.
template <class Row>
std::optional<int> GetRandomValue(const std::vector<int>& ids, const std::vector<Row>& rows) {
    const auto weightOf = [&rows](int id) {
        const Row* row = FindBy(rows, &Row::id, id);
        // An id without a row weighs 0, so a gap in the configuration does not break the lookup.
        return row != nullptr ? row->dropWeight : 0;
    };
    if (const int* id = DrawWeighted(ids, weightOf, DrawRange::Inclusive)) {
        return *id;
    }
    Log::Error("Algorithm error");
    return std::nullopt;
}

}  // namespace

std::vector<RewardData> ChestRewardManager::GetChestRewards(int chestId) const {
    if (const auto* chest = FindBy(_chestConfig.chestData, &ChestConfig::ChestReward::id, chestId)) {
        return chest->rewards;
    }
    Log::Error("[ChestRewardManager] chestConfig.json: chestData has no chest of id {}", chestId);
    return {};
}

Action ChestRewardManager::OpenChest(int chestId, int count, Action onComplete, bool animationHandle) {
    return _provider.OpenChest(chestId, count, std::move(onComplete), animationHandle);
}

int ChestRewardManager::CardsInChest(int chestId) const {
    const std::vector<RewardData> rewards = GetChestRewards(chestId);
    // An unknown chest arrives here as an empty list and counts as 0 cards.
    return rewards.empty() ? 0 : rewards.front().Amount();
}

std::optional<int> ChestRewardManager::GetCardReward(const std::vector<int>& availableSetIds) const {
    // A failed draw becomes -1, so it ends in the same error path as an id that has no set.
    const int setId = GetRandomValue(availableSetIds, _collectionConfig.cardSets).value_or(-1);
    if (const auto* set = FindBy(_collectionConfig.cardSets, &CollectionConfig::CardSet::id, setId)) {
        // Card weights compete only within the drawn set, so a card's chance depends on its set's
        // weight as well.
        return GetRandomValue(set->cards, _collectionConfig.cardData);
    }
    Log::Error("Can't find set {}", setId);
    return std::nullopt;
}

}  // namespace hollyfen
