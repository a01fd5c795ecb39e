#pragma once

#include <vector>

#include "core/async/Event.h"
#include "core/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {

class ScrollView;

/// A row of cards on the paged `ScrollView` of the same node, one card to a page. The card in the middle is the
/// largest, and the others recede with their distance from it.
class Carousel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Replaces the cards with so many new ones, and gives their `Card` components in order.
    template <class Card>
    std::vector<Weak<Card>> Fill(int count) {
        MakeCards(count);
        std::vector<Weak<Card>> cards;
        cards.reserve(_cards.size());
        for (const Weak<Node>& card : _cards) {
            cards.emplace_back(card->Require<Card>());
        }
        return cards;
    }

    int Count() const { return static_cast<int>(_cards.size()); }
    /// A duration of 0 jumps.
    void ScrollTo(int index, Seconds duration) const;

    /// Another card has become the nearest to the middle.
    Event<int> onItemSelected;

private:
    void OnCreated() override;
    void OnResized() override { RequestLayout(); }
    void OnLayout() override;
    void MakeCards(int count);
    void PlaceCards() const;
    ScrollView& Scroll() const;

    Prefab cardTemplate;
    /// The scroll view's page.
    float cardSpacing = 0.0F;
    // Over a card's distance from the middle, in pages. A card that has faded out is hidden.
    Curve offsetOverDistance;
    Curve scaleOverDistance;
    Curve alphaOverDistance;

    std::vector<Weak<Node>> _cards;
};

}  // namespace hollyfen
