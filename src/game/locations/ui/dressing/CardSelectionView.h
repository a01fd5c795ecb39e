#pragma once

#include <vector>

#include "core/async/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Button;
class CardsView;

/// One blind choice among shuffled cards.
class CardSelectionView final : public Component {
public:
    struct Choice {
        int id = 0;
        /// Where in the world the card lies.
        Vec2 position;
    };

    void Describe(Fields& fields) override;

    void AddCard(int id, Sprite image) { _cardDataList.push_back({id, image}); }
    /// Shuffles the cards that were added, and deals them.
    Tween Show(bool allowUnblockSelection);
    /// While blocked, no card takes a tap, and one that turns by itself is not chosen.
    void SetBlockSelection(bool blocked);

    /// Ends a moment after a card has been turned. By then the view is hidden, and its cards are fading.
    Task<Choice> Chosen() const { return _choice.GetTask(); }

private:
    struct CardData {
        int id = 0;
        Sprite image;
    };

    void OnCardSelected(std::size_t index);
    void Choose(std::size_t index);

    /// Lies outside this node, so that it can fade after the view is hidden.
    Ref<CardsView> cardsView;
    Ref<Button> skipButton;
    /// How long the turned card is shown.
    Seconds delay = 1s;

    std::vector<CardData> _cardDataList;
    bool _blockSelection = false;
    bool _cardTurned = false;
    Completion<Choice> _choice;
};

}  // namespace hollyfen
