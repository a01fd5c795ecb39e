#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/math/Vec2.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/Reward.h"

namespace hollyfen {

struct Progress;

/// The configuration "DiceGameConfig": the duel's odds, prizes and opponents.
struct DiceGameConfig {
    /// Without the file the configuration is empty, and offers no duel anywhere.
    static DiceGameConfig Load();

    /// How many turns a girl must lose to be completed.
    int StageCount() const { return static_cast<int>(winRates.size()); }
    /// Null where there is no duel.
    const std::vector<GirlView>* GirlsAt(int locationIndex) const;
    bool IsDuelOpen(const Progress& progress) const;
    /// The coins and energy of a completed girl, for a player who has come that far.
    std::vector<Reward> CalculateRewardMultiplier(int maxLocationIndex) const;

    void Describe(Fields& fields);

    std::string continueProductId;
    /// Buys a game during the cooldown.
    std::string openGirlProductId;
    std::vector<Reward> rewards;
    int bonusPercentStep = 0;
    int locationBonusEnergy = 0;
    int locationBonusMoney = 0;
    int cooldownHours = 0;
    int diceMax = 0;
    /// Keep it at 1: the loser's faces may fall below a higher one.
    int diceMin = 0;
    /// The scale of the rates.
    int maxWinChance = 0;
    int dialogIdToUnlock = 0;
    /// By stage.
    std::vector<int> winRates;
    /// For a player who has ever bought a continue.
    std::vector<int> payerWinRates;
    std::map<int, Vec2> girlPocketPositions;
    std::map<int, Vec2> playerPocketPositions;
    std::vector<LocationGirlsConfig> locations;
};

}  // namespace hollyfen
