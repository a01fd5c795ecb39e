#pragma once

#include <vector>

#include "core/math/BigInteger.h"
#include "game/competition/raid/RaidRewardsProvider.h"

namespace hollyfen {

class VipProgress;

/// The club's factor on a raid's coins; 1 while it is locked.
float GetVipClubMultiplier(VipProgress& club);

/// The coins of a raid: its money prizes times the bet and the VIP factor, rounded up.
BigInteger RaidPayout(const std::vector<RaidReward>& prizes, int bet, float vipMultiplier);

}  // namespace hollyfen
