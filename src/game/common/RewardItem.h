#pragma once

#include <iterator>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

/// What one final place pays, of a tournament or of the hack attack, or one photo of the hack attack.
struct RewardItem {
    void Describe(Fields& fields);

    std::vector<int> photoId;
    int moneyAmount = 0;
    int energyAmount = 0;
    /// 2 and 3 are the two chests that a leaderboard shows; anything else shows none.
    int chestId = 0;
    /// How many of `photoId` are granted.
    int photoCount = 0;
};

/// The reward of a place, counted from 1. Any place outside the list gets the default one.
inline const RewardItem& RewardOfPlace(const std::vector<RewardItem>& rewards, const RewardItem& defaultReward,
                                       int place) {
    return place >= 1 && place <= std::ssize(rewards) ? rewards[static_cast<std::size_t>(place - 1)] : defaultReward;
}

}  // namespace hollyfen
