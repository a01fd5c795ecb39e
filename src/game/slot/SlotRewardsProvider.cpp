/*
 * Prices a symbol from its configured row: the level goes into the base formula, the result into
 * the formula for the match count, and the bonuses follow. The configuration check covers the same
 * formulas that pricing later evaluates.
 */
#include "game/slot/SlotRewardsProvider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/common/PlayerProgress.h"
#include "game/framework/config/ConfigCheck.h"
#include "game/framework/formulas/BigIntegerExtensions.h"

namespace hollyfen {
namespace {

// Indexed by VIP level: 0 and 1 add nothing, 2 gives 1.03, and 6 or more gives 1.15.
constexpr std::array VipFactorByLevel{1.0F, 1.0F, 1.03F, 1.03F, 1.05F, 1.1F, 1.15F};

bool PaysCoins(SlotMachineItem item) {
    return item == SlotMachineItem::Money || item == SlotMachineItem::Wallet || item == SlotMachineItem::Jackpot;
}

}  // namespace

BigInteger SlotRewardsProvider::GetReward(SlotMachineItem itemType, int level, int itemsCount) {
    const auto row = std::ranges::find(_slotRewards.slotRewards, itemType, &SlotReward::itemType);
    if (row == _slotRewards.slotRewards.end()) {
        // A symbol without a row is worth nothing; of two rows for one symbol, the first counts.
        return 0;
    }
    BigInteger base = ParseExpression(row->formula, level);
    // A count without an entry keeps the base as it is.
    if (const auto multiplier = row->multipliers.find(itemsCount); multiplier != row->multipliers.end()) {
        base = ParseExpression(multiplier->second, base);
    }
    if (PaysCoins(itemType)) {
        // Dividing first drops the remainder: a base of 250 with a bonus of 10 gains 2 * 10 = 20,
        // not 25, and a base below 100 gains nothing.
        base += base / 100 * TeacherBonusValue(TeacherBonusType::Money);
    }
    // Single precision on purpose: the rewards were balanced with this rounding.
    return BigInteger::FromDouble(std::ceil(GetVipClubMultiplier() * base.ToFloat()));
}

float SlotRewardsProvider::GetVipClubMultiplier() const {
    // A locked club counts as level 0, whatever level it holds.
    const int level = _vipClubManager->IsUnlocked() ? _vipClubManager->CurrentLevel() : 0;
    return VipFactorByLevel.at(static_cast<std::size_t>(std::clamp<int>(level, 0, VipFactorByLevel.size() - 1)));
}

void SlotReward::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("formula", formula);
    fields("multipliers", multipliers);
}

void SlotRewards::Describe(Fields& fields) {
    fields("slotRewards", slotRewards);
}

void SlotRewards::Check(ConfigCheck& check) const {
    check.NotEmpty("slotRewards", slotRewards);
    for (std::size_t index = 0; index < slotRewards.size(); ++index) {
        const SlotReward& reward = slotRewards[index];
        check.Formula(ConfigCheck::Row("slotRewards", index, "formula"), reward.formula, 1);
        for (const auto& [count, multiplier] : reward.multipliers) {
            // The count ends the path, so that a bad formula can be traced to its own entry.
            check.Formula(fmt::format("{}.{}", ConfigCheck::Row("slotRewards", index, "multipliers"), count),
                          multiplier, 1);
        }
    }
}

}  // namespace hollyfen
