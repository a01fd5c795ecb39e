#pragma once

#include <vector>

#include "core/async/Event.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class CardView;

/// A row of face-down cards, of which one may be turned.
class CardsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const std::vector<Sprite>& sprites);
    /// Deals the cards. A lone one turns by itself; several take taps once they lie, if that is allowed.
    Tween Show(bool allowUnblockSelection);
    void Hide() const;
    void EnableCards(bool enabled) const;
    /// Fades the cards away, that one last.
    void Fade(std::size_t chosen);
    Vec2 GetCardPosition(std::size_t index) const;

    /// The card of that index lies face up.
    Event<std::size_t> cardSelectedEvent;

private:
    Prefab cardTemplate;
    /// Before a lone card turns.
    Seconds delay = 0.8s;
    /// Between two cards of the deal.
    Seconds duration = 0.15s;

    std::vector<Weak<CardView>> _cardViews;
};

}  // namespace hollyfen
