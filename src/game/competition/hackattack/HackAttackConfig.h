#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "core/wire/HackAttackRecords.h"
#include "game/competition/TournamentConfig.h"

namespace hollyfen {

class ConfigCheck;

struct HackAttackConfig {
    struct Photo {
        void Describe(Fields& fields);

        int girlId = 0;
        int messageId = 0;
    };

    const RewardItem& RewardOf(int place) const { return RewardOfPlace(rewards, defaultReward, place); }

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    /// The bitcoin chest.
    std::string productId;
    /// The bitcoins of the pack.
    std::string inAppAmountFormula;
    /// In seconds.
    int inAppProtectionDuration = 0;
    /// Prices and rewards go by how many of the listed photos the player owns already.
    std::vector<int> prices;
    std::vector<RewardItem> photosRewards;
    std::vector<Photo> photos;
    /// The largest robbery, as a fraction of the victim's balance.
    float maxStealPercent = 0.0F;
    RewardItem defaultReward;
    std::vector<RewardItem> rewards;
    std::vector<StealAmount> stealAmounts;
};

struct BitcoinChestRewardChance {
    void Describe(Fields& fields);

    int amount = 0;
    /// In percent.
    int chance = 0;
};

/// What a bought bitcoin chest holds. The upper bounds are excluded.
struct HackAttackChestRewardsConfig {
    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    int minMoney = 0;
    int maxMoney = 0;
    int minEnergy = 0;
    int maxEnergy = 0;
    std::vector<BitcoinChestRewardChance> bitcoinChances;
};

}  // namespace hollyfen
