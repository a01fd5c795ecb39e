#pragma once

#include <utility>
#include <vector>

#include "core/async/Event.h"
#include "core/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"

namespace hollyfen {

class ScrollView;

/// A row of records on the paged `ScrollView` of the same node, one record to a page. The card in the middle is the
/// largest, and the others recede with their distance from it. Only the records that can be seen have a card, and a
/// card that goes out of sight comes back for another record.
class Carousel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows so many records, all of them afresh.
    void SetCount(int count);
    int Count() const { return _count; }
    /// The record that a card shows; -1 for none.
    int IndexOf(const Node& card) const;
    /// Hands every card that shows a record to `onCardShown` again.
    void Refresh();

    /// A duration of 0 jumps.
    void ScrollTo(int index, Seconds duration) const;
    /// In records from the first, with the fraction between two.
    float Position() const;

    /// A card has come to show a record, by its index: fill it.
    Event<Node*, int> onCardShown;
    /// Another card has become the nearest to the middle.
    Event<int> onItemSelected;
    /// The row has moved; with `Position`.
    Event<float> onPositionChanged;

private:
    struct Card {
        Weak<Node> node;
        int index = -1;
    };

    void OnCreated() override;
    void OnResized() override { RequestLayout(); }
    void OnLayout() override;
    void OnScrolled();
    /// Gives each record in sight a card, and puts the cards in their places.
    void PlaceCards();
    /// Whether a record so far from the middle can be seen.
    bool IsInSight(int index) const;
    /// Gives a record a card if it has none, and notes a card so given.
    void Claim(int index, std::vector<std::pair<Weak<Node>, int>>& shown);
    ScrollView& Scroll() const;

    Prefab cardTemplate;
    /// The scroll view's page.
    float cardSpacing = 0.0F;
    // Over a card's distance from the middle, in pages. A card that has faded out is out of sight.
    Curve offsetOverDistance;
    Curve scaleOverDistance;
    Curve alphaOverDistance;

    int _count = 0;
    std::vector<Card> _cards;
};

}  // namespace hollyfen
