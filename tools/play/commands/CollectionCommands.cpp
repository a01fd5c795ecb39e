/*
 * Lets scripts open the card collection and its chests, rig what the chests give and ask whether a
 * card is held. Stacking works on two managers: the collection receives the rest of a set, and the
 * chest manager is rebuilt from a configuration with raised weights. Unlocking and opening step
 * the session once, so that the game can respond before the next line of the script.
 */
#include <algorithm>
#include <string>

#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/common/LocationSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/utilities/ListExtensions.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void UnlockCollection(PlaySession& session, PlayArguments& /*arguments*/) {
    // The unlocking is left to whatever listens for this signal, so the listener must already be
    // there.
    Signals::Fire(GirlProgressCompletedSignal{});
    session.Step();
}

void OpenChest(PlaySession& session, PlayArguments& arguments) {
    GetManager<ChestRewardManager>().ChestRewardProvider().OpenChest(static_cast<int>(arguments.Number()), 1);
    session.Step();
}

void StackChests(PlaySession& /*session*/, PlayArguments& arguments) {
    constexpr int Certain = 100'000'000;
    const int lastCard = static_cast<int>(arguments.Number());
    auto& collection = GetManager<CardCollectionManager>();
    const auto* set = collection.GetSetForCard(lastCard);
    if (set == nullptr) {
        throw Error("no set has that card");
    }
    for (const int card : set->cards) {
        // The named card is held back, so that the chest which gives it completes the set.
        if (card != lastCard) {
            collection.AddCard(card);
        }
    }
    auto& configs = GetManager<ConfigManager>();
    // The weights are changed in this local value, which then moves into the new chest manager;
    // nothing is written back to the ConfigManager.
    auto stacked = configs.TryGetConfig<CollectionConfig>("collectionConfig").value();
    // Both pointers lead into the local configuration, so they must be done with before it is
    // moved from.
    auto* stackedSet = FindBy(stacked.cardSets, &CollectionConfig::CardSet::id, set->id);
    auto* stackedCard = FindBy(stacked.cardData, &CollectionConfig::CardData::id, lastCard);
    if (stackedSet == nullptr || stackedCard == nullptr) {
        throw Error("collectionConfig.json lists no card data for that card");
    }
    // Both weights are raised, since one alone would leave either the set or the card within it to
    // the usual odds.
    stackedSet->dropWeight = Certain;
    stackedCard->dropWeight = Certain;
    // The game's own chests take the stacked cards, so that whatever has found them gives them at once.
    GetManager<ChestRewardManager>() =
        ChestRewardManager(configs.TryGetConfig<ChestConfig>("chestConfig").value(), std::move(stacked));
}

std::string GetCards(PlaySession& /*session*/, PlayArguments& /*arguments*/) {
    const auto& collection = GetManager<CardCollectionManager>();
    const bool any = std::ranges::any_of(collection.CardSets(), [&](const auto& set) {
        return std::ranges::any_of(set.cards, [&](int card) { return collection.IsCardCollected(card); });
    });
    return any ? "some" : "none";
}

const PlayCommands commands{
    {"get cards", "", "whether the collection holds \"some\" or \"none\"", {}, GetCards},
    {"unlock-collection", "", "opens the card collection, so that chests have cards to give", UnlockCollection},
    {"open-chest", "ID", "opens a chest: 1, 2 or 3", OpenChest},
    {"stack-chests", "CARD", "gives the rest of that card's set, and fills every chest with the card", StackChests},
};

}  // namespace
}  // namespace hollyfen
