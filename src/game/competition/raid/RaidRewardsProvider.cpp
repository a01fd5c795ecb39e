/*
 * Turns the configured formulas into one raid's three prizes and the opponent's money. GetRewards
 * evaluates the formulas once, at the player's capped location level, and keeps the results in an
 * Odds from which RollPrize draws until the list is full. That Odds is shared by the draws of one
 * raid, which is how a doubling in one draw rules it out in the next. Check tries the same
 * formulas over the same range of levels.
 */
#include "game/competition/raid/RaidRewardsProvider.h"

#include <algorithm>

#include "core/math/Random.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/DataStorage.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

constexpr std::size_t PrizeCount = 3;
// GetRewards caps the level here and Check tests the formulas up to it, so both must go on using
// the same limit.
constexpr int MaxLevel = LocationsProgress::TotalLocationsCount() - 2;

}  // namespace

/// What the prizes of one raid are rolled by.
struct RaidRewardsProvider::Odds {
    BigInteger chest;
    BigInteger empty;
    BigInteger diamond;
    BigInteger gold;
    BigInteger money;
    /// A raid doubles one prize at most.
    bool mayDouble = true;
};

RaidRoll RaidRewardsProvider::GetRewards(int currentBet, bool halloween) {
    const int level = std::min(_locations->MaxLocationIndex(), MaxLevel);
    const int minMoney = ParseExpression(_config.minRewardFormula, level).ToInt32();
    const int maxMoney = ParseExpression(_config.maxRewardFormula, level).ToInt32();
    RaidRoll roll{.opponentMoney = Random::Range(minMoney, maxMoney)};
    // Money prizes count whole hundreds only: 1,250 of the opponent's money at a
    // moneyRewardAmountPercent of 20 gives 12 * 20 = 240 coins, and anything below 100 gives 0.
    Odds odds{.chest = ParseExpression(_config.chestRewardChanceFormula, level),
              .empty = ParseExpression(_config.emptyRewardChanceFormula, level),
              .diamond = ParseExpression(_config.diamondChestChance, level),
              .gold = ParseExpression(_config.goldChestChance, level),
              .money = BigInteger(roll.opponentMoney / 100) * _config.moneyRewardAmountPercent};

    // A costume piece takes one of the three places, so the loop below then draws only two prizes.
    if (halloween && RollsCostumePiece(currentBet)) {
        roll.rewards.push_back({RaidRewardType::Halloween, 1});
    }
    while (roll.rewards.size() < PrizeCount) {
        roll.rewards.push_back(RollPrize(odds));
    }
    // The piece went in first, so without the shuffle it would always lie under the first pick.
    Random::Shuffle(roll.rewards);
    return roll;
}

bool RaidRewardsProvider::IsFirstHalloweenReward() {
    // A key that is not stored yet reads as true, and the same call clears it, so merely asking
    // uses the answer up.
    const bool isFirst = _dataStorage->TryGetData(FirstHalloweenRaidKey, true);
    _dataStorage->PutData(FirstHalloweenRaidKey, false);
    return isFirst;
}

bool RaidRewardsProvider::RollsCostumePiece(int bet) {
    // The order of the tests matters. With the costume complete, the first-raid flag is not
    // touched; on the first masquerade raid the piece is certain and no chance is rolled.
    return !_halloween->AllClothesCollected() &&
           (IsFirstHalloweenReward() || RollPercent() < _halloween->CostumeDropChance(bet));
}

RaidReward RaidRewardsProvider::RollPrize(Odds& odds) const {
    // One roll is read against stacked bands: with chest 20 and empty 30, a roll below 20 is a
    // chest, 20 to 49 is empty, and 50 or more is money. While no collection set is unlocked, a
    // chest roll falls through and lands in the empty band, not in the money.
    const int band = RollPercent();
    if (band < odds.chest && _collection && _collection->AnySetUnlocked()) {
        // A second roll splits the chests: with diamond 10 and gold 30, below 10 is diamond, 10 to
        // 39 is gold, and the rest is wooden.
        const int rarity = RollPercent();
        if (rarity < odds.diamond) {
            return {RaidRewardType::ChestDiamond, 1};
        }
        return {rarity < odds.diamond + odds.gold ? RaidRewardType::ChestGold : RaidRewardType::ChestWooden, 1};
    }
    if (band < odds.chest + odds.empty) {
        return {RaidRewardType::None, 0};
    }
    // The flag is tested first, so once a prize has been doubled no further doubling is even
    // rolled for.
    if (odds.mayDouble && RollPercent() < _config.moneyRewardMultiplyChance) {
        odds.mayDouble = false;
        return {RaidRewardType::Money, odds.money * 2};
    }
    return {RaidRewardType::Money, odds.money};
}

void RaidRewardConfig::Describe(Fields& fields) {
    fields("minRewardFormula", minRewardFormula);
    fields("maxRewardFormula", maxRewardFormula);
    fields("chestRewardChanceFormula", chestRewardChanceFormula);
    fields("emptyRewardChanceFormula", emptyRewardChanceFormula);
    fields("moneyRewardAmountPercent", moneyRewardAmountPercent);
    fields("moneyRewardMultiplyChance", moneyRewardMultiplyChance);
    fields("diamondChestChance", diamondChestChance);
    fields("goldChestChance", goldChestChance);
}

void RaidRewardConfig::Check(ConfigCheck& check) {
    for (const auto& [field, formula] : {std::pair{"minRewardFormula", &minRewardFormula},
                                         {"maxRewardFormula", &maxRewardFormula},
                                         {"chestRewardChanceFormula", &chestRewardChanceFormula},
                                         {"emptyRewardChanceFormula", &emptyRewardChanceFormula},
                                         {"diamondChestChance", &diamondChestChance},
                                         {"goldChestChance", &goldChestChance}}) {
        check.Formula(field, *formula, 0, MaxLevel);
    }
    // The loop below evaluates the formulas itself, so it is skipped once something has been
    // refused.
    if (check.Refused()) {
        return;
    }
    // The opponent's money is a whole number at every level.
    for (const auto& [field, formula] :
         {std::pair{"minRewardFormula", &minRewardFormula}, {"maxRewardFormula", &maxRewardFormula}}) {
        for (int level = 0; level <= MaxLevel; ++level) {
            // The conversion is the one that GetRewards makes, tried here only for its exception.
            // The first level that throws is reported and ends the loop for that formula.
            try {
                static_cast<void>(ParseExpression(*formula, level).ToInt32());
            } catch (const std::exception&) {
                check.Refuse(field, fmt::format("\"{}\" is beyond a whole number at {}", *formula, level));
                break;
            }
        }
    }
    check.NotNegative("moneyRewardAmountPercent", moneyRewardAmountPercent);
    check.NotNegative("moneyRewardMultiplyChance", moneyRewardMultiplyChance);
}

}  // namespace hollyfen
