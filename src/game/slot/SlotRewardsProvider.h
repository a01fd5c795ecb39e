#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/ISlotRewardProvider.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class ConfigCheck;

class VipProgress;

struct SlotReward {
    SlotMachineItem itemType = SlotMachineItem::Money;
    /// The base reward per unit of bet; {0} is the level.
    std::string formula;
    /// By the number of matching symbols, what becomes of the base, which is {0}.
    std::map<int, std::string> multipliers;

    void Describe(Fields& fields);
};

struct SlotRewards {
    static constexpr std::string_view ConfigName = "SlotRewards";

    std::vector<SlotReward> slotRewards;

    void Describe(Fields& fields);
    void Check(ConfigCheck& check) const;
};

/// Prices symbols by their formulas, and adds the teacher's coin bonus and the VIP factor.
class SlotRewardsProvider final : public ISlotRewardProvider {
public:
    explicit SlotRewardsProvider(SlotRewards slotRewards) : _slotRewards(std::move(slotRewards)) {}

    BigInteger GetReward(SlotMachineItem itemType, int level, int itemsCount) override;
    float GetVipClubMultiplier() const;

private:
    SlotRewards _slotRewards;
    GameManagerReference<VipProgress> _vipClubManager;
};

}  // namespace hollyfen
