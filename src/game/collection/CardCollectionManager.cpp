/*
 * Tracks owned cards, completed sets and the unlock flag in one state object, copied from the save
 * at construction and copied out again by `GetSaveContainer`. A further copy of an owned card is
 * turned into stars in the wallet, not counted. Adding a card does not complete its set: the
 * caller compares the owned cards with the set and then calls `CollectSet`. The girl-completed
 * signal sets the flag that the first-room condition reads.
 */
#include "game/collection/CardCollectionManager.h"

#include <utility>

#include <fmt/core.h>

#include "core/Errors.h"
#include "core/Log.h"
#include "game/common/CollectionSignals.h"
#include "game/common/LocationSignals.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

using CardSet = CollectionConfig::CardSet;

const ClassEntry savedClasses[] = {SavedClass<CollectionSaveContainer>("Meta.CollectionSaveContainer")};

}  // namespace

CardCollectionManager::CardCollectionManager(CollectionConfig config,
                                             const std::shared_ptr<const CollectionSaveContainer>& save)
    : _config(std::move(config)), _state(save ? *save : CollectionSaveContainer()) {
    Signals::Subscribe<GirlProgressCompletedSignal>(*this, &CardCollectionManager::OnGirlCompleted);
    // Runs in the constructor's body, when `_wallet` has been constructed, because the surplus
    // copies are paid into it.
    ConvertStoredDuplicates();
}

bool CardCollectionManager::CanShowCollection() const {
    return AnySetUnlocked() || _photos->AnyPackMessageUnlocked() ||
           (!_offers->BoughtSteps().empty() && !IsStarterPackOnly());
}

bool CardCollectionManager::IsStarterPackOnly() const {
    const auto offers = _offers->BoughtSteps();
    // Exactly one bought step may exist: a second entry, even one with the same id, makes this
    // false.
    return offers.size() == 1 && offers.front().id == "starter_pack";
}

const CollectionConfig::CardData* CardCollectionManager::GetCardData(int cardId) const {
    return FindBy(_config.cardData, &CardData::id, cardId);
}

const CardSet* CardCollectionManager::GetSetData(int setId) const {
    return FindBy(_config.cardSets, &CardSet::id, setId);
}

const CardSet* CardCollectionManager::GetSetForCard(int cardId) const {
    return FindBy(_config.cardSets, [cardId](const CardSet& set) { return Includes(set.cards, cardId); }, true);
}

const std::vector<RewardData>* CardCollectionManager::GetUnlockReward(int setId) const {
    const CardSet* set = GetSetData(setId);
    return set != nullptr ? &set->collectionRewards : nullptr;
}

CardSetData CardCollectionManager::GetSetData(const CardSet& set) const {
    // Completeness comes from the recorded sets, not from the cards, so a set whose last card has
    // just been added still reads as incomplete until `CollectSet`. The unlocked cards start as
    // the whole list and lose those not owned, which keeps the set's order.
    CardSetData data{.set = set, .unlockedCards = set.cards, .isSetComplete = Includes(_state.setsCollected, set.id)};
    std::erase_if(data.unlockedCards, [this](int cardId) { return !IsCardCollected(cardId); });
    return data;
}

bool CardCollectionManager::IsCardCollected(int cardId) const {
    const auto card = _state.cards.find(cardId);
    // An entry with a count of 0 is treated like a missing one.
    return card != _state.cards.end() && card->second > 0;
}

int CardCollectionManager::AddCard(int cardId) {
    if (IsCardCollected(cardId)) {
        return PayDuplicates(cardId, 1);
    }
    _state.cards[cardId] = 1;
    return 0;
}

bool CardCollectionManager::IsSetUnlocked(const CardSet& set, int playerLevel) const {
    if (set.conditionName == "SetDefaultUnlockCondition") {
        return SetDefaultUnlockCondition(set.id, playerLevel);
    }
    if (set.conditionName == "SetFirstRoomUnlockCondition") {
        return SetFirstRoomUnlockCondition();
    }
    // A misspelt condition name fails loudly here; it does not pass for a locked set.
    throw ArgumentError(fmt::format("Card set {} names the unknown condition \"{}\"", set.id, set.conditionName));
}

bool CardCollectionManager::SetDefaultUnlockCondition(int setId, int playerLevel) const {
    const CardSet* set = GetSetData(setId);
    if (set == nullptr) {
        Log::Error("Can't find set {}", setId);
        return false;
    }
    // The set's `roomId` serves as the lowest level that opens it: with 3, level 2 is refused and
    // level 3 accepted.
    return playerLevel >= set->roomId;
}

const CardSet& CardCollectionManager::GetUnlockedSet(int newSetId, int playerLevel) const {
    // The configuration needs at least one set, since `at` throws on an empty list. With sets 1, 2
    // and 3, of which 3 is locked, asking for 0 searches backwards and gives 2, while 4 matches no
    // set and gives 1. The first set is also the fallback when no set is unlocked.
    const CardSet& first = _config.cardSets.at(0);
    if (newSetId < first.id) {
        for (auto set = _config.cardSets.rbegin(); set != _config.cardSets.rend(); ++set) {
            if (IsSetUnlocked(*set, playerLevel)) {
                return *set;
            }
        }
    }
    const CardSet* asked = GetSetData(newSetId);
    return asked != nullptr && IsSetUnlocked(*asked, playerLevel) ? *asked : first;
}

std::shared_ptr<Record> CardCollectionManager::GetSaveContainer() {
    return std::make_shared<CollectionSaveContainer>(_state);
}

void CardCollectionManager::OnGirlCompleted() {
    // `exchange` gives the flag's former value, so the save is requested on the first completion
    // only, while the signal below fires each time.
    if (!std::exchange(_state.isGirlUnlocked, true)) {
        Signals::Fire(SaveGameSignal{});
    }
    Signals::Fire(CollectionUnlockedSignal{});
}

void CardCollectionManager::ConvertStoredDuplicates() {
    for (auto& [cardId, count] : _state.cards) {
        if (count > 1) {
            // A stored count of 4 becomes 1 and pays for 3 copies. Because the count is reset,
            // another pass would find nothing left to pay.
            PayDuplicates(cardId, std::exchange(count, 1) - 1);
        }
    }
}

int CardCollectionManager::PayDuplicates(int cardId, int count) {
    const CardData* card = GetCardData(cardId);
    if (card == nullptr) {
        return 0;
    }
    // One duplicate is worth as many stars as the card's `localId`: 3 copies of a card with
    // `localId` 5 pay 15.
    const int stars = card->localId * count;
    _wallet->Increase(TavelCurrencyType::DuplicateStars, stars);
    return stars;
}

void CollectionSaveContainer::Describe(Fields& fields) {
    fields("cards", cards);
    fields("setsCollected", setsCollected);
    fields("isGirlUnlocked", isGirlUnlocked);
}

}  // namespace hollyfen
