/*
 * Works out the VIP club's factor and applies it, with the bet, to the summed money prizes of a
 * raid; chests, costume pieces and empty spots add nothing.
 */
#include "game/competition/raid/RaidPayout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/common/PlayerProgress.h"

namespace hollyfen {

float GetVipClubMultiplier(VipProgress& club) {
    constexpr std::array FactorByLevel{1.0F, 1.0F, 1.05F, 1.1F, 1.1F, 1.15F, 1.15F, 1.2F};
    // Levels past the end of the table keep its last factor: level 9 reads index 7, which is 1.2.
    return club.IsUnlocked() ? FactorByLevel[std::min<std::size_t>(club.CurrentLevel(), FactorByLevel.size() - 1)]
                             : 1.0F;
}

BigInteger RaidPayout(const std::vector<RaidReward>& prizes, int bet, float vipMultiplier) {
    BigInteger coins;
    for (const RaidReward& prize : prizes) {
        if (prize.type == RaidRewardType::Money) {
            coins += prize.amount;
        }
    }
    // In single precision, where 1.1 times 10,000 is 11,000 and not a hair more.
    return BigInteger::FromDouble(std::ceil(vipMultiplier * (coins * bet).ToFloat()));
}

}  // namespace hollyfen
