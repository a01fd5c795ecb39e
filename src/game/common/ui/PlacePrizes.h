#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CollectionProgress;
class Label;
class PhotoProgress;
struct RewardItem;

/// Shows, of a place's golden chest and diamond one, the one that its reward holds, and only while the collection shows
/// (its chests hold cards).
void ShowPlaceChest(const std::vector<Ref<Node>>& chests, int chestId, bool collectionShown);

/// The big prizes of a final place, each with its amount, in a result window: only what the place pays shows, and a
/// chest only once the collection has cards for it.
class PlacePrizes final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `photos` is the number of photos the place still grants the player.
    void Show(const RewardItem& reward, int photos);

private:
    Ref<Node> money;
    Ref<Label> moneyAmount;
    Ref<Node> energy;
    Ref<Label> energyAmount;
    Ref<Node> photo;
    Ref<Label> photoAmount;
    /// The golden chest, then the diamond one.
    std::vector<Ref<Node>> chests;

    GameManagerReference<CollectionProgress> _collection;
};

}  // namespace hollyfen
