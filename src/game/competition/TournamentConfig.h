#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/wire/Tournament.h"
#include "game/common/RewardItem.h"

namespace hollyfen {

/// The rules, prizes and windows of one kind of tournament.
struct TournamentItem {
    const RewardItem& RewardOf(int place) const { return RewardOfPlace(rewards, defaultReward, place); }

    void Describe(Fields& fields);

    /// Picks the button's icon, the reel symbol and the flying item.
    int idx = 0;
    Tournament type = Tournament::None;
    Tournament finaleId = Tournament::None;
    RewardItem defaultReward;
    std::vector<RewardItem> rewards;
    /// The score that enters the finale.
    int cutoff = 0;
    std::vector<std::string> winText;
    std::vector<std::string> greetingsText;
    std::string leaderboardKey;
    std::string infoWindowKey;
    std::string dialogKey;
    std::string rewardWindowKey;
    std::string questMapWindowKey;
    std::string waitingRewardWindowKey;
    int spinsToUnlock = 0;
};

struct TournamentConfig {
    const TournamentItem* Find(Tournament type) const {
        const auto row = std::ranges::find(items, type, &TournamentItem::type);
        return row == items.end() ? nullptr : &*row;
    }

    void Describe(Fields& fields);

    std::vector<TournamentItem> items;
    /// The steps in the first location that let a player take part without spins.
    int minimumProgress = 0;
};

}  // namespace hollyfen
