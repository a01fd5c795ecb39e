#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/RewardData.h"

namespace hollyfen {

/// The reward calendar: a row of seven days, and milestones over a cycle as long as the last milestone's day.
struct RewardCalendarConfig {
    /// One reward of a day or a milestone. The girls' file and the hack attack pay their rewards in this form too.
    struct Reward {
        Reward() = default;
        Reward(Meta::RewardType type, int subtype, int amount, std::string alias)
            : type(type), subtype(subtype), amount(amount), alias(std::move(alias)) {}
        Reward(Meta::RewardType type, int amount) : type(type), amount(amount) {}

        void Describe(Fields& fields);

        Meta::RewardType type = Meta::RewardType::Chest;
        /// A chest's id.
        int subtype = 0;
        int amount = 0;
        /// The name of the view that shows it.
        std::string alias;
    };

    struct DailyReward {
        void Describe(Fields& fields);

        std::vector<Reward> rewards;
    };

    struct MilestoneReward {
        void Describe(Fields& fields);

        /// Counted from 1 over the cycle.
        int day = 0;
        std::vector<Reward> rewards;
        /// Out of a chest, else out of a gift box.
        bool isChest = false;
    };

    void Describe(Fields& fields);

    /// The length of the cycle: the largest milestone day.
    int CycleLength() const;

    std::vector<DailyReward> dailyRewards;
    std::vector<MilestoneReward> milestoneRewards;
};

}  // namespace hollyfen
