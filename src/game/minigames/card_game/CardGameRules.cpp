/*
 * Works out what a game's cards are worth, what a continue costs and which look the opponent has.
 * Sum() only adds up for display, while PayCardGameRewards() changes the wallet and records chests
 * as owed, so it must run once per game.
 */
#include "game/minigames/card_game/CardGameRules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "game/common/TavelWallet.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

struct ChestKind {
    int onCard;
    int inCollection;
};

// Card chests 0, 1 and 3 become collection chests 1, 2 and 3. A card chest with another number,
// such as 2, is never owed, though Sum() counts it. The order here is the order of the returned
// list.
constexpr std::array<ChestKind, 3> ChestKinds{{{0, 1}, {1, 2}, {3, 3}}};

template <class Kind>
BigInteger SumOf(const CardGameCards& cards) {
    BigInteger sum;
    for (const auto& card : cards) {
        sum += card->Is<Kind>() ? card->amount : 0;
    }
    return sum;
}

int CountChests(const CardGameCards& cards, int chestId) {
    int count = 0;
    for (const auto& card : cards) {
        const auto* chest = card->As<CardGameChestRewardConfig>();
        count += chest != nullptr && chest->chestId == chestId ? chest->amount : 0;
    }
    return count;
}

// Chest and lose cards match no branch and credit nothing; chests are handled by
// PayCardGameRewards().
void Credit(const CardGameRewardConfig& card) {
    auto& wallet = GetManager<TavelWallet>();
    if (card.Is<CardGameMoneyRewardConfig>()) {
        wallet.Increase(TavelCurrencyType::Money, card.amount);
    } else if (card.Is<CardGameEnergyRewardConfig>()) {
        wallet.Increase(TavelCurrencyType::Energy, card.amount);
    } else if (card.Is<CardGameActivationRewardConfig>()) {
        wallet.Increase(TavelCurrencyType::Jewelry, card.amount);
    }
}

}  // namespace

CardGameWinnings CardGameWinnings::Sum(const CardGameCards& cards) {
    // The values are matched to the fields by position, so this order must follow the declaration.
    return {SumOf<CardGameEnergyRewardConfig>(cards), SumOf<CardGameMoneyRewardConfig>(cards),
            SumOf<CardGameChestRewardConfig>(cards), SumOf<CardGameActivationRewardConfig>(cards)};
}

std::vector<CardGameOwedChests> PayCardGameRewards(const CardGameCards& cards) {
    for (const auto& card : cards) {
        Credit(*card);
    }
    std::vector<CardGameOwedChests> owed;
    for (const ChestKind& kind : ChestKinds) {
        if (const int count = CountChests(cards, kind.onCard); count > 0) {
            // The debt is kept with the entry so that whoever opens the chests can strike off
            // exactly this one.
            owed.push_back({kind.inCollection, count, OwedRewards::Note(OwedReward::Chest(kind.inCollection, count))});
        }
    }
    return owed;
}

bool CanContinueCardGame(const CardGameConfig& config, int tries) {
    return tries < config.continueTryAmount;
}

// With a base price of 10 and three continues bought, the price goes 20, 40, 80. A price of 0
// stays 0.
int CardGameContinuePrice(const CardGameConfig& config, int tries) {
    int price = config.continuePrice;
    for (int doubled = 0; doubled < tries && price > 0; ++doubled) {
        // Checked before doubling, because signed overflow is undefined; the price stops at the
        // largest int.
        if (price > std::numeric_limits<int>::max() / 2) {
            return std::numeric_limits<int>::max();
        }
        price *= 2;
    }
    return price;
}

// Counts down from the last stage, so `stateChangeLevels` must ascend. With {2, 4}, level 1 gives
// stage 0, level 3 gives 1 and level 4 gives 2.
int CardGameLookStage(const CardGameConfig& config, int level) {
    int stage = static_cast<int>(config.stateChangeLevels.size());
    while (stage > 0 && level < config.stateChangeLevels[stage - 1]) {
        --stage;
    }
    return stage;
}

}  // namespace hollyfen
