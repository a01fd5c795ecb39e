/*
 * Replaces the levels of the card game with ones whose outcome a script names. Each card in the
 * command becomes one level: the named reward with an overwhelming chance, and three small
 * fillers. The configuration starts as a copy of the provider's own, so settings other than the
 * levels carry over.
 */
#include <memory>
#include <string>

#include "game/framework/GameManagerReference.h"
#include "game/minigames/card_game/CardGameRewardsProvider.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

// Taken as weights, the named card holds 1,000,000,000 of 1,000,020,004, which leaves the fillers
// about one draw in 50,000. With that card gone, the single coin holds 20,000 of 20,004.
constexpr int Certain = 1'000'000'000;
constexpr int Likely = 20'000;
constexpr int Unlikely = 2;

template <class Kind>
std::shared_ptr<Kind> MakeCard(int chance, int amount) {
    auto card = std::make_shared<Kind>();
    card->chance = chance;
    card->amount = amount;
    return card;
}

// A joker is one word and returns before a number is read; the other kinds take two. "Money 50
// Joker" therefore makes two levels.
std::shared_ptr<CardGameRewardConfig> ReadCard(PlayArguments& arguments) {
    const std::string kind = arguments.Word();
    if (kind == "Joker") {
        return MakeCard<CardGameLoseRewardConfig>(Certain, 0);
    }
    const int number = static_cast<int>(arguments.Number());
    if (kind == "Money") {
        return MakeCard<CardGameMoneyRewardConfig>(Certain, number);
    }
    if (kind == "Energy") {
        return MakeCard<CardGameEnergyRewardConfig>(Certain, number);
    }
    if (kind == "Jewelry") {
        return MakeCard<CardGameActivationRewardConfig>(Certain, number);
    }
    if (kind == "Chest") {
        // Here the number is the chest's id, not an amount, which stays at 1.
        auto chest = MakeCard<CardGameChestRewardConfig>(Certain, 1);
        chest->chestId = number;
        return chest;
    }
    throw Error("there is no card \"" + kind + "\"");
}

/// After a joker and a continue, the player's card is worth one coin.
void StackDeck(PlaySession& /*session*/, PlayArguments& arguments) {
    auto& provider = GetManager<CardGameRewardsProvider>();
    CardGameConfig config = provider.Config();
    config.levels.clear();
    while (!arguments.IsEmpty()) {
        config.levels.push_back(
            {{ReadCard(arguments), MakeCard<CardGameMoneyRewardConfig>(Likely, 1),
              MakeCard<CardGameEnergyRewardConfig>(Unlikely, 1), MakeCard<CardGameEnergyRewardConfig>(Unlikely, 2)}});
    }
    // Both lists get the same levels, so the arranged cards come up whichever one the game deals
    // from.
    config.locationLevels = config.levels;
    // The game's own dealer takes the deck, so that whatever has found it deals from it at once; its listeners stay.
    provider = CardGameRewardsProvider(std::move(config));
}

const PlayCommands commands{
    {"stack-deck", "CARD...", "fixes the card game's levels: Money N, Energy N, Jewelry N, Chest ID, Joker", StackDeck},
};

}  // namespace
}  // namespace hollyfen
