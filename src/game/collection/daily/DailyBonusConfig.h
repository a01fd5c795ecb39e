#pragma once

#include <string>
#include <vector>

#include "core/records/Fields.h"

namespace hollyfen {

class ConfigCheck;

/// The configuration "DailyBonus".
struct DailyBonusConfig {
    /// One sector of the wheel.
    struct RewardConfig {
        void Describe(Fields& fields);

        int baseValue = 0;
        /// In percent.
        int probability = 0;
    };

    void Describe(Fields& fields);
    void Check(ConfigCheck& check);

    /// Free spins per period.
    int attemptsCount = 0;
    int resetInHours = 0;
    std::string price;
    /// The coefficients of a free and of a paid spin. They must be whole numbers.
    float normalCoefficient = 0.0F;
    float coefficientForCurrency = 0.0F;
    /// {0} and {1} are the sector's base value, {2} the player's level and {3} the coefficient.
    std::string formula;
    std::vector<RewardConfig> rewards;
};

}  // namespace hollyfen
