#pragma once

#include <vector>

#include "core/math/BigInteger.h"
#include "game/common/CardGameConfig.h"
#include "game/framework/OwedRewards.h"

namespace hollyfen {

/// A location's girl plays cards once her progress is above this.
inline constexpr int CardGameLockedProgress = 2;

/// What the cards turned in one game add up to.
struct CardGameWinnings {
    static CardGameWinnings Sum(const CardGameCards& cards);

    BigInteger energy;
    BigInteger money;
    /// Of every kind, even one that does not open.
    BigInteger chests;
    BigInteger jewelry;
};

/// Chests of one kind that have been won and are not open yet.
struct CardGameOwedChests {
    /// As the collection numbers them.
    int chestId = 0;
    int count = 0;
    OwedRewards::Debt debt{};
};

/// Credits the coins, energy and jewelry of the cards, and notes their chests as owed, the plainest kind first.
std::vector<CardGameOwedChests> PayCardGameRewards(const CardGameCards& cards);

/// Whether a lost game may be bought on once more, after `tries` continues.
bool CanContinueCardGame(const CardGameConfig& config, int tries);
/// The price of the next continue, which doubles with each one bought.
int CardGameContinuePrice(const CardGameConfig& config, int tries);

/// Which of her looks the opponent has at a level; 0 is the first.
int CardGameLookStage(const CardGameConfig& config, int level);

}  // namespace hollyfen
