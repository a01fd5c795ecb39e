#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/Reward.h"

namespace hollyfen {

class ConfigCheck;

/// A checkpoint of the quiz. A chest's or a photo's `amount` is its id.
struct RewardStep {
    void Describe(Fields& fields);

    int pointsRequired = 0;
    std::vector<Reward> rewards;
};

/// What the quiz's paid chest holds. The maxima are never reached.
struct TrueFalseChestConfig {
    void Describe(Fields& fields);

    int minMoney = 0;
    int maxMoney = 0;
    int minEnergy = 0;
    int maxEnergy = 0;
    /// Only shown, in the chest's info window.
    int minCurrency = 0;
    int maxCurrency = 0;
};

/// The configuration "TrueFalseConfig".
struct TrueFalseConfig {
    /// The hosts take turns by id, from 1.
    static constexpr int GirlCount = 3;
    static constexpr int QuestionCount = 30;

    /// One of the three girls who take turns as the quiz's host.
    struct GirlsConfig {
        void Describe(Fields& fields);

        /// Her template under "Prefabs/UI/TrueFalse/".
        std::string girlPath;
        /// In rising order.
        std::vector<RewardStep> rewardSteps;
        /// By question; 0 means that yes is right.
        std::vector<int> answers;
    };

    void Describe(Fields& fields);
    /// Refuses a quiz with a host missing, or a host without an answer to every question or without steps.
    void Check(ConfigCheck& check) const;

    std::string productId;
    /// The bet of a quiz that the entry window's chest opens.
    int chestStartBet = 0;
    /// By girl id, 1 to 3.
    std::map<int, GirlsConfig> girlsConfigs;
    /// The translation key of the questions; {0} is the number, from 1.
    std::string localizationFormat;
    /// The points at stake for a bet. A bet that is not listed counts its own value.
    std::map<int, int> betRewards;
    TrueFalseChestConfig chestConfig;
};

}  // namespace hollyfen
