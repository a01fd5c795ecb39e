/*
 * Turns a level's configured cards into the hand the player meets. GetRewards() checks the
 * request, lets Deal() draw from a copy of the level, then scales the amounts in the teacher game
 * and makes sure of a lose card. The order of the hand matters, since its first card is what the
 * player gets. The tutorial flag, switched by a signal, bends the draw, and each grant of the
 * game's product becomes a credit in PaidGames.
 */
#include "game/minigames/card_game/CardGameRewardsProvider.h"

#include <algorithm>
#include <utility>

#include "game/common/PlayerProgress.h"
#include "game/common/TutorialSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/WeightedDraw.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/minigames/card_game/CardGameSchedule.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

using Card = std::shared_ptr<CardGameRewardConfig>;

constexpr std::size_t CardsPerLevel = 4;
/// The scripted deal loses here and nowhere else.
constexpr int TutorialLoseLevel = 3;

bool IsLose(const Card& card) {
    return card->Is<CardGameLoseRewardConfig>();
}

bool IsChest(const Card& card) {
    return card->Is<CardGameChestRewardConfig>();
}

// Copies the pointer first, because `card` points into the pool and the erase shifts what lies
// there. The erase compares pointers, so another card with equal contents stays.
Card TakeOut(CardGameCards& pool, const Card* card) {
    Card taken = *card;
    std::erase(pool, taken);
    return taken;
}

// Changes the cards in place, so they must be Deal()'s copies. Fractions are cut off: 15 coins at
// 1.5 become 22.
void MultiplyCoinsAndEnergy(const CardGameCards& cards, float multiplier) {
    for (const Card& card : cards) {
        if (card->Is<CardGameMoneyRewardConfig>() || card->Is<CardGameEnergyRewardConfig>()) {
            card->amount = static_cast<int>(multiplier * static_cast<float>(card->amount));
        }
    }
}

}  // namespace

CardGameRewardsProvider::CardGameRewardsProvider(CardGameConfig config) : _config(std::move(config)) {
    Signals::Subscribe<TutorialEventFiredSignal>(*this, &CardGameRewardsProvider::OnEventFired);
    Store::Current().Grants(_config.productId).Add(*this, [] { CardGameSchedule::PaidGames.Add(); });
}

CardGameCards CardGameRewardsProvider::GetRewards(int girlIndex, int level, int cardGameId) const {
    const CardGameGirlConfig* teacher = FindAt(_config.girlConfigs, girlIndex);
    const auto* configured = FindAt(cardGameId == TeacherGame ? _config.levels : _config.locationLevels, level);
    // The length of `levels` bounds location games too: with 5 levels there, index 5 gives an
    // empty hand even if `locationLevels` goes on.
    if (teacher == nullptr || configured == nullptr || level >= std::ssize(_config.levels)) {
        return {};
    }
    CardGameCards cards = Deal(*configured, level);
    if (cardGameId == TeacherGame) {
        MultiplyCoinsAndEnergy(cards, teacher->multiplier);
    }
    // The last place is used so that, in a hand of two or more, the player's own first card is
    // left as drawn.
    if (!cards.empty() && std::ranges::none_of(cards, IsLose)) {
        cards.back() = std::make_shared<CardGameLoseRewardConfig>();
    }
    return cards;
}

void CardGameRewardsProvider::OnEventFired(const TutorialEventFiredSignal& signal) {
    // A signal that carries no value leaves the flag as it was.
    if (signal.setCardTutorial) {
        _isTutorial = *signal.setCardTutorial;
    }
}

CardGameCards CardGameRewardsProvider::Deal(const CardGameLevelConfig& configured, int level) const {
    CardGameCards pool = configured.Copy().levelRewards;
    if (const Card* chest = FindBy(pool, IsChest, true);
        chest != nullptr && !(_collection && _collection->AnySetUnlocked())) {
        (*chest)->chance = 0;
    }

    CardGameCards cards;
    // Put in first, the lose card is the one the player turns. It also leaves the pool, so the
    // draw below can't deal it again.
    if (const Card* lose = FindBy(pool, IsLose, true); lose != nullptr && _isTutorial && level == TutorialLoseLevel) {
        cards.push_back(TakeOut(pool, lose));
    }
    // During the tutorial a lose card that is drawn gives way to a copy of the first configured
    // card of another kind. GetRewards() then puts a lose card last, behind the player's.
    const Card* tutorialStandIn = _isTutorial ? FindBy(configured.levelRewards, IsLose, false) : nullptr;
    // Draws without putting back, so a pool of three cards gives a hand of three.
    while (cards.size() < CardsPerLevel && !pool.empty()) {
        const Card card = TakeOut(pool, DrawWeighted(pool, &CardGameRewardConfig::chance));
        cards.push_back(IsLose(card) && tutorialStandIn != nullptr ? (*tutorialStandIn)->Copy() : card);
    }
    return cards;
}

}  // namespace hollyfen
