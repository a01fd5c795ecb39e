/*
 * Lets the granted cards fly out of the chest one after another. Two tasks run side by side:
 * AddTiles makes the hidden tiles, one a frame, while the base window plays the chest and then
 * calls ShowContents. They meet in _tilesAdded, which holds the flights back until _cardInstances
 * is complete.
 */
#include <vector>

#include "core/async/Wait.h"
#include "engine/templates/Prefab.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardProvider.h"
#include "game/collection/ui/CardAnimation.h"
#include "game/collection/ui/CardItem.h"
#include "game/collection/ui/ChestWindow.h"
#include "game/collection/ui/DuplicateStarsView.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

/// Turns over the cards of one chest, which have been granted already. Takes the chest's id and its `RewardCardInfo`s.
class ChestOpenWindow final : public ChestWindow {
public:
    void Describe(Fields& fields) override {
        ChestWindow::Describe(fields);
        fields("item", item);
        fields("spriteAtlas", spriteAtlas);
        fields("cardEndPositions", cardEndPositions);
        fields("cardDelay", cardDelay);
        fields("duplicateStarsView", duplicateStarsView);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        ChestWindow::Init(windows, args);
        const int* chestId = args.TryGet<int>(0);
        const auto* cards = args.TryGet<std::vector<RewardCardInfo>>(1);
        if (chestId == nullptr || cards == nullptr) {
            return;
        }
        // AddTiles gets its own copy of the list, because it goes on over later frames, when the
        // window's arguments may be gone.
        _addingTiles = AddTiles(*cards);
        // Chest ids count from one and pictures from zero, so chest 3 shows picture 2.
        OpenChest(*chestId - 1);
    }

private:
    struct Tile {
        Weak<CardItem> item;
        // Goes to the stars view as the card turns over; zero changes nothing there.
        int duplicateReward = 0;
    };

    /// The cards wait inside the chest until it has landed, so they are made one a frame after the window's first
    /// rather than all in it.
    Task<> AddTiles(std::vector<RewardCardInfo> cards) {
        for (const RewardCardInfo& card : cards) {
            co_await NextFrame();
            AddTile(card);
        }
        _tilesAdded = true;
    }

    void AddTile(const RewardCardInfo& card) {
        const auto* data = _collectionManager->GetCardData(card.id);
        // An unknown card gets no tile and leaves no gap, since places are counted over the tiles
        // made and not over the granted cards.
        if (data == nullptr) {
            return;
        }
        auto& tile = item.Instantiate<CardItem>(*content);
        // A card's localId is also its number of stars.
        tile.Init(CardItem::FindPicture(spriteAtlas, data->spriteAlias), true, data->localId, card.isNewCard);
        tile.SetLockActive(false);
        tile.Animation().InitAnim();
        _cardInstances.push_back({tile, card.duplicateReward});
    }

    Task<> ShowContents() override {
        co_await Delay(cardDelay);
        // With many cards the tiles can take longer than the chest and cardDelay together. The
        // callbacks below hold references into _cardInstances, so the vector must have stopped
        // growing before the first flight.
        co_await WaitUntil([this] { return _tilesAdded; });
        // A pair takes the two places in the middle.
        std::size_t place = _cardInstances.size() == 2 ? 1 : 0;
        for (const Tile& tile : _cardInstances) {
            // With four positions, one card goes to 0, two go to 1 and 2, and a fifth comes round
            // to 0 again.
            const Node& end = *cardEndPositions[place++ % cardEndPositions.size()];
            // The flight is not awaited, so the next card leaves after the pause even if this one
            // is still in the air.
            tile.item->Animation().MoveAnim(startPosAnchor->WorldPosition(), end.WorldPosition(),
                                            [this, &tile] { duplicateStarsView->AddStars(tile.duplicateReward); });
            AudioCommands::Play(cardClip);
            co_await Delay(seconds);
        }
        AudioCommands::Play(cardClip);
    }

    Prefab item;
    SpriteAtlas spriteAtlas;
    std::vector<Ref<Node>> cardEndPositions;
    Seconds cardDelay = 1s;
    Ref<DuplicateStarsView> duplicateStarsView;

    GameManagerReference<CardCollectionManager> _collectionManager;
    std::vector<Tile> _cardInstances;
    Task<> _addingTiles;
    bool _tilesAdded = false;
};

}  // namespace

HOLLYFEN_COMPONENT(ChestOpenWindow);

}  // namespace hollyfen
