/*
 * Binds the quiz's configuration to its field names and checks that the quiz can be played to the
 * end. Check goes on after a refusal, so one pass reports the problems of every host.
 */
#include "game/minigames/true_false/TrueFalseConfig.h"

#include "game/framework/config/ConfigCheck.h"

namespace hollyfen {

void RewardStep::Describe(Fields& fields) {
    fields("pointsRequired", pointsRequired);
    fields("rewards", rewards);
}

void TrueFalseChestConfig::Describe(Fields& fields) {
    fields("minMoney", minMoney);
    fields("maxMoney", maxMoney);
    fields("minEnergy", minEnergy);
    fields("maxEnergy", maxEnergy);
    fields("minCurrency", minCurrency);
    fields("maxCurrency", maxCurrency);
}

void TrueFalseConfig::GirlsConfig::Describe(Fields& fields) {
    fields("girlPath", girlPath);
    fields("rewardSteps", rewardSteps);
    fields("answers", answers);
}

void TrueFalseConfig::Describe(Fields& fields) {
    fields("productId", productId);
    fields("chestStartBet", chestStartBet);
    fields("girlsConfigs", girlsConfigs);
    fields("localizationFormat", localizationFormat);
    fields("betRewards", betRewards);
    fields("chestConfig", chestConfig);
}

void TrueFalseConfig::Check(ConfigCheck& check) const {
    // No hosts at all is the quiz switched off, which its manager knows; some of them is a quiz that cannot be played.
    if (girlsConfigs.empty()) {
        return;
    }
    // The manager steps through the ids 1, 2, 3 and looks each one up, so a gap would stop the
    // quiz at that host's turn.
    for (int id = 1; id <= GirlCount; ++id) {
        const auto girl = girlsConfigs.find(id);
        const std::string field = fmt::format("girlsConfigs.{}", id);
        if (girl == girlsConfigs.end()) {
            check.Refuse("girlsConfigs", fmt::format("has no host of id {}", id));
            continue;
        }
        // Question 30 reads answers[29], so a shorter list would fail once a late question is
        // drawn. Extra answers do no harm.
        if (girl->second.answers.size() < static_cast<std::size_t>(QuestionCount)) {
            check.Refuse(field + ".answers", fmt::format("has {} answers, fewer than the {} questions",
                                                         girl->second.answers.size(), QuestionCount));
        }
        // A host is completed by taking her last step, so one without steps could never be
        // completed.
        check.NotEmpty(field + ".rewardSteps", girl->second.rewardSteps);
    }
}

}  // namespace hollyfen
