/*
 * Grants the cards of all requested chests first and shows them afterwards. `OpenChest` fills one
 * `Opening` with the cards of each chest and the sets they complete, requests a save, and builds
 * an action that carries this record through the chest windows, the set windows and finally the
 * caller's callback. A completed set's energy is noted as a debt while granting and paid during
 * the set windows, or at the latest when their sequence ends.
 */
#include "game/collection/ChestRewardProvider.h"

#include <utility>

#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/collection/CollectionWindows.h"
#include "game/common/CollectionSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SaveSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/IWindowManager.h"

namespace hollyfen {
namespace {

// The windows are never shown; the energy of a set that the cards complete is owed in its turn.
const OwedRewards::Payer chestPayer(OwedReward::ChestKind, [](const OwedReward& chest) {
    if (GetManager<CardCollectionManager>().AnySetUnlocked()) {
        // Passing `true` returns the show action without running it, and it is dropped here; the
        // cards have been granted by then.
        GetManager<ChestRewardManager>().ChestRewardProvider().OpenChest(chest.id, chest.amount.ToInt32(), {}, true);
    }
});

}  // namespace

Action ChestRewardProvider::OpenChest(int chestId, int count, Action onComplete, bool animationHandle) {
    Opening opening{.chestId = chestId, .onComplete = std::move(onComplete)};
    for (int i = 0; i < count; ++i) {
        DrawChest(opening);
    }
    // Signals wait until every chest is drawn, so one save request covers the whole batch.
    Signals::Fire(SaveGameSignal{});
    Signals::Fire(CollectionUpdatedSignal{});
    Signals::Fire(OpenChestsSignal{count});

    // The action owns the `Opening`, so it can run after this call has returned.
    Action show = Guarded(_chests, [this, opening = std::move(opening)] { ShowChests(opening); });
    if (!animationHandle) {
        show();
    }
    return show;
}

void ChestRewardProvider::DrawChest(Opening& opening) {
    const std::vector<int> openSets = OpenSetIds();
    std::vector<RewardCardInfo> cards;
    for (const RewardData& reward : _chests.GetChestRewards(opening.chestId)) {
        const int draws = reward.type == Meta::RewardType::Card ? reward.Amount() : 0;
        for (int i = 0; i < draws; ++i) {
            if (const auto cardId = _chests.GetCardReward(openSets)) {
                cards.push_back(GrantCard(*cardId, opening));
            }
        }
    }
    // A chest that yielded no card still adds its empty list, which keeps one window per chest.
    opening.chests.push_back(std::move(cards));
}

RewardCardInfo ChestRewardProvider::GrantCard(int cardId, Opening& opening) {
    // Must be read before `AddCard`, after which the card counts as collected either way.
    RewardCardInfo card{.id = cardId, .isNewCard = !_collection->IsCardCollected(cardId)};
    card.duplicateReward = _collection->AddCard(cardId);

    const auto& set = *_collection->GetSetForCard(cardId);
    // In a set of 9 with 8 owned, the missing card makes the sizes equal and completes it. A later
    // duplicate finds 9 of 9 again, and only `isSetComplete` stops a second payout.
    if (const CardSetData owned = _collection->GetSetData(set);
        !owned.isSetComplete && owned.unlockedCards.size() == set.cards.size()) {
        const int energy = set.collectionRewards.at(0).Amount();
        _collection->CollectSet(set);
        opening.completedSets.push_back(
            {set.id, energy, OwedRewards::Note(OwedReward::Currency(TavelCurrencyType::Energy, energy))});
        Signals::Fire(SetCollectedSignal{set.id});
    }
    return card;
}

std::vector<int> ChestRewardProvider::OpenSetIds() const {
    std::vector<int> ids;
    for (const auto& set : _collection->CardSets()) {
        if (_collection->IsSetUnlocked(set, _locations->MaxLocationIndex())) {
            ids.push_back(set.id);
        }
    }
    return ids;
}

void ChestRewardProvider::ShowChests(const Opening& opening) {
    const auto sequence = _windows->CreateSequence();
    for (const auto& cards : opening.chests) {
        sequence->AddWindow(WindowsList::ChestOpenWindow, {opening.chestId, cards});
    }
    // Attached before `Start`, so the completion is not missed however early it comes.
    sequence->onSequenceCompleted.Add(_chests, [this, opening] { ShowCompletedSets(opening); });
    sequence->Start();
}

void ChestRewardProvider::ShowCompletedSets(const Opening& opening) {
    const auto sequence = _windows->CreateSequence();
    for (const EnergyRewardData& set : opening.completedSets) {
        // The debt is captured by value because the callback outlives this loop.
        sequence->AddWindow(WindowsList::EnergyRewardWindow,
                            {set.id, set.amount, [debt = set.debt] { OwedRewards::Pay(debt); }});
    }
    sequence->onSequenceCompleted.Add(_chests, [opening] {
        // A window that was already open for another chest, or was closed by force, has not paid.
        for (const EnergyRewardData& set : opening.completedSets) {
            // Sets whose windows did pay are gone through again, so this relies on a second `Pay`
            // of the same debt having no effect.
            OwedRewards::Pay(set.debt);
        }
        // Runs after the payments, so the caller's next step comes when the energy has been dealt
        // with.
        RunIfSet(opening.onComplete);
    });
    sequence->Start();
}

}  // namespace hollyfen
