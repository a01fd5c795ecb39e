#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/math/BigInteger.h"
#include "core/records/Fields.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CollectionProgress;
class ConfigCheck;
class DataStorage;
class LocationsProgress;
class MasqueradeProgress;

/// The configuration "RaidRewardConfig". In its formulas {0} is the location level, 0 to 13. Chances are in percent.
struct RaidRewardConfig {
    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    /// The opponent's money lies from the minimum up to, but never at, the maximum.
    std::string minRewardFormula;
    std::string maxRewardFormula;
    std::string chestRewardChanceFormula;
    std::string emptyRewardChanceFormula;
    /// A money prize, for each whole hundred of the opponent's money.
    int moneyRewardAmountPercent = 0;
    /// The chance that a money prize is doubled.
    int moneyRewardMultiplyChance = 0;
    /// Among the chests; the rest are wooden.
    std::string diamondChestChance;
    std::string goldChestChance;
};

enum class RaidRewardType {
    None = 0,
    Money = 1,
    ChestDiamond = 2,
    ChestGold = 3,
    ChestWooden = 4,
    /// A masquerade costume piece.
    Halloween = 5,
};

struct RaidReward {
    bool operator==(const RaidReward&) const = default;

    RaidRewardType type = RaidRewardType::None;
    /// Coins before the bet and the VIP factor; 1 for a chest or a piece.
    BigInteger amount;
};

struct RaidRoll {
    /// In the order in which the picks uncover them.
    std::vector<RaidReward> rewards;
    int opponentMoney = 0;
};

/// Rolls the three prizes of a slot raid.
class RaidRewardsProvider final : public IGameManager {
public:
    static constexpr std::string_view FirstHalloweenRaidKey = "FirstHalloweenRaid";

    explicit RaidRewardsProvider(RaidRewardConfig config) : _config(std::move(config)) {}

    /// `halloween` makes it a masquerade raid, in which one prize may be a costume piece.
    RaidRoll GetRewards(int currentBet, bool halloween);

    /// True once in a player's life: the first masquerade raid always holds a piece.
    bool IsFirstHalloweenReward();

private:
    struct Odds;

    bool RollsCostumePiece(int bet);
    RaidReward RollPrize(Odds& odds) const;

    RaidRewardConfig _config;
    GameManagerReference<MasqueradeProgress> _halloween;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<CollectionProgress> _collection;
    GameManagerReference<LocationsProgress> _locations;
};

}  // namespace hollyfen
