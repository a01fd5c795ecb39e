#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/records/Fields.h"
#include "game/common/CollectionConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"

namespace hollyfen {

class TavelWallet;

struct CollectionSaveContainer final : Record {
    void Describe(Fields& fields) override;

    /// Card id to count. Only older saves count past 1.
    std::map<int, int> cards;
    std::vector<int> setsCollected;
    bool isGirlUnlocked = false;
};

/// One set as the collection's windows show it.
struct CardSetData {
    CollectionConfig::CardSet set;
    std::vector<int> unlockedCards;
    bool isSetComplete = false;
};

/// The cards that the player owns and the sets that they complete. It is locked until the first location is well under
/// way. Wherever a player level is asked for, it is the highest location index.
class CardCollectionManager final : public CollectionProgress, public ISaveable {
public:
    using CardSet = CollectionConfig::CardSet;
    using CardData = CollectionConfig::CardData;

    /// `save` is null in a new game.
    CardCollectionManager(CollectionConfig config, const std::shared_ptr<const CollectionSaveContainer>& save);

    /// Whether the collection is unlocked. Until then no feature offers or pays a chest.
    bool AnySetUnlocked() const override { return _state.isGirlUnlocked; }
    /// Whether its entry points show, which a bought offer or a payer photo brings about early.
    bool CanShowCollection() const override;
    bool IsStarterPackOnly() const;

    const std::vector<CardSet>& CardSets() const { return _config.cardSets; }

    // Null when nothing is configured under that id.
    const CardData* GetCardData(int cardId) const;
    const CardSet* GetSetData(int setId) const override;
    const CardSet* GetSetForCard(int cardId) const;
    const std::vector<RewardData>* GetUnlockReward(int setId) const;

    CardSetData GetSetData(const CardSet& set) const;
    bool IsCardCollected(int cardId) const;

    /// Adds a new card and gives 0, or pays a duplicate's stars and gives their number.
    int AddCard(int cardId);
    void CollectSet(const CardSet& set) { _state.setsCollected.push_back(set.id); }

    /// Applies the condition that the set names.
    bool IsSetUnlocked(const CardSet& set, int playerLevel) const;
    bool SetDefaultUnlockCondition(int setId, int playerLevel) const;
    bool SetFirstRoomUnlockCondition() const { return AnySetUnlocked(); }

    /// The set that paging to an id shows: paging wraps at both ends, and a locked set leads back to the first.
    const CardSet& GetUnlockedSet(int newSetId, int playerLevel) const;

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    void OnGirlCompleted();
    void ConvertStoredDuplicates();
    int PayDuplicates(int cardId, int count);

    CollectionConfig _config;
    CollectionSaveContainer _state;
    GameManagerReference<PhotoProgress> _photos;
    GameManagerReference<OfferProgress> _offers;
    GameManagerReference<TavelWallet> _wallet;
};

}  // namespace hollyfen
