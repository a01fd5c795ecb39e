#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/collection/ChestConfig.h"
#include "game/collection/ChestRewardProvider.h"
#include "game/common/CollectionConfig.h"
#include "game/common/FeatureGrants.h"
#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// What each chest holds and how its cards are drawn.
class ChestRewardManager final : public ChestGrants {
public:
    ChestRewardManager(ChestConfig chestConfig, CollectionConfig collectionConfig)
        : _chestConfig(std::move(chestConfig)), _collectionConfig(std::move(collectionConfig)) {}
    ChestRewardManager(const ChestRewardManager&) = delete;
    /// Takes the other's configurations in place of its own; its provider stays its own, and draws from them.
    ChestRewardManager& operator=(const ChestRewardManager& other) {
        _chestConfig = other._chestConfig;
        _collectionConfig = other._collectionConfig;
        return *this;
    }

    hollyfen::ChestRewardProvider& ChestRewardProvider() { return _provider; }
    Action OpenChest(int chestId, int count, Action onComplete, bool animationHandle) override;
    int CardsInChest(int chestId) const override;

    /// An unknown chest logs an error and holds nothing.
    std::vector<RewardData> GetChestRewards(int chestId) const;

    /// Draws one of the sets and then one of its cards. With no set to draw from it logs an error and gives nothing.
    std::optional<int> GetCardReward(const std::vector<int>& availableSetIds) const;

private:
    ChestConfig _chestConfig;
    CollectionConfig _collectionConfig;
    hollyfen::ChestRewardProvider _provider{*this};
};

}  // namespace hollyfen
