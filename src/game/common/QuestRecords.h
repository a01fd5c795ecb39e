#pragma once

#include <algorithm>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

// What the quest map shows. The tournaments and the summer quest both hand it these records.

/// The amount of a `Photo` reward is a number of puzzle pieces.
enum class QuestRewardType { Money = 0, Energy = 1, Photo = 2 };

struct QuestRewardConfig {
    void Describe(Fields& fields);

    QuestRewardType rewardType = QuestRewardType::Money;
    int amount = 0;
};

struct TournamentQuestGift {
    void Describe(Fields& fields);

    int pointsRequired = 0;
    std::vector<QuestRewardConfig> rewards;
    bool collected = false;
};

struct PuzzleConfig {
    void Describe(Fields& fields);

    std::vector<int> puzzlesId;
    /// Granted with the last piece.
    int photoId = 0;
};

struct QuestData {
    std::vector<TournamentQuestGift> gifts;
    /// Which pieces are owned, in the order of `puzzlesId`.
    std::vector<bool> questPuzzle;
};

/// The sum of one payout.
struct RewardResult {
    void Add(const QuestRewardConfig& reward) {
        const auto sum = std::ranges::find(rewards, reward.rewardType, &QuestRewardConfig::rewardType);
        if (sum == rewards.end()) {
            rewards.push_back(reward);
        } else {
            sum->amount += reward.amount;
        }
    }

    /// One entry for each type that was paid, in the order in which the types first came up.
    std::vector<QuestRewardConfig> rewards;
    /// The pieces drawn, in order.
    std::vector<int> photoRewards;
};

}  // namespace hollyfen
