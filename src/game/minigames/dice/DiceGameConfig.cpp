/*
 * Loads the dice duel's configuration and answers the questions that depend on it: who can be
 * played at a location, whether a girl's dialog progress opens her duel, and what a completed girl
 * pays. Load falls back to a default object, whose empty rates make GirlsAt return null. Callers
 * therefore ask GirlsAt before they rely on any rate.
 */
#include "game/minigames/dice/DiceGameConfig.h"

#include "core/records/Fields.h"
#include "game/common/LocationProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

DiceGameConfig DiceGameConfig::Load() {
    return GetManager<ConfigManager>().TryGetConfig<DiceGameConfig>("DiceGameConfig").value_or(DiceGameConfig());
}

// Both rate tables must have entries, because the simulator indexes one or the other depending on
// whether the player has paid. The pointer leads into this object's locations, so it must not
// outlive the configuration.
const std::vector<GirlView>* DiceGameConfig::GirlsAt(int locationIndex) const {
    const LocationGirlsConfig* location = FindAt(locations, locationIndex);
    return location != nullptr && !winRates.empty() && !payerWinRates.empty() ? &location->girls : nullptr;
}

bool DiceGameConfig::IsDuelOpen(const Progress& progress) const {
    return progress.currentDialogId >= dialogIdToUnlock;
}

// The bonus is added per location, not multiplied into the base: with 100 coins, a location bonus
// of 50 and a highest location index of 3, the girl pays 250. At index 0 the base amount is paid.
// Rewards other than money and energy are left out of the result.
std::vector<Reward> DiceGameConfig::CalculateRewardMultiplier(int maxLocationIndex) const {
    std::vector<Reward> paid;
    for (const auto [type, amount] : rewards) {
        if (type == RewardType::Money) {
            paid.push_back({type, amount + locationBonusMoney * maxLocationIndex});
        } else if (type == RewardType::Energy) {
            paid.push_back({type, amount + locationBonusEnergy * maxLocationIndex});
        }
    }
    return paid;
}

void DiceGameConfig::Describe(Fields& fields) {
    fields("continueProductId", continueProductId);
    fields("openGirlProductId", openGirlProductId);
    fields("rewards", rewards);
    fields("bonusPercentStep", bonusPercentStep);
    fields("locationBonusEnergy", locationBonusEnergy);
    fields("locationBonusMoney", locationBonusMoney);
    fields("cooldownHours", cooldownHours);
    fields("diceMax", diceMax);
    fields("diceMin", diceMin);
    fields("maxWinChance", maxWinChance);
    fields("dialogIdToUnlock", dialogIdToUnlock);
    fields("winRates", winRates);
    fields("payerWinRates", payerWinRates);
    fields("girlPocketPositions", girlPocketPositions);
    fields("playerPocketPositions", playerPocketPositions);
    fields("locations", locations);
}

}  // namespace hollyfen
