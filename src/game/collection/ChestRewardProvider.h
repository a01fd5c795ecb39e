#pragma once

#include <vector>

#include "core/async/Owner.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

class CardCollectionManager;
class ChestRewardManager;
class IWindowManager;
class LocationsProgress;

/// One card out of a chest.
struct RewardCardInfo {
    int id = 0;
    bool isNewCard = false;
    /// The stars that a duplicate has paid.
    int duplicateReward = 0;
};

/// The one way to open a chest. The cards are granted at once; the windows only show them.
class ChestRewardProvider {
public:
    explicit ChestRewardProvider(const ChestRewardManager& chests) : _chests(chests) {}

    /// Gives the action that shows a window for each chest, then one for each completed set, and then runs
    /// `onComplete`. It has already been run unless `animationHandle` is set, in which case the caller runs it, once.
    Action OpenChest(int chestId, int count, Action onComplete = {}, bool animationHandle = false);

private:
    /// A completed set, whose energy is owed until its window closes.
    struct EnergyRewardData {
        int id = 0;
        int amount = 0;
        OwedRewards::Debt debt{};
    };

    struct Opening {
        int chestId = 0;
        std::vector<std::vector<RewardCardInfo>> chests;
        std::vector<EnergyRewardData> completedSets;
        Action onComplete;
    };

    void DrawChest(Opening& opening);
    RewardCardInfo GrantCard(int cardId, Opening& opening);
    std::vector<int> OpenSetIds() const;
    void ShowChests(const Opening& opening);
    void ShowCompletedSets(const Opening& opening);

    const ChestRewardManager& _chests;
    GameManagerReference<CardCollectionManager> _collection;
    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<IWindowManager> _windows;
};

}  // namespace hollyfen
