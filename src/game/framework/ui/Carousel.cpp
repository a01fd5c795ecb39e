/*
 * Spreads a small pool of cards over a longer row of records, following the page position of the
 * scroll view. A layout sets the length of the content, and both layouts and scrolling end in
 * `PlaceCards`, which frees cards, claims them for records in sight, places them and settles their
 * drawing order. An index of -1 marks a free card, kept hidden for reuse. Newly given cards are
 * announced last, once they are in place.
 */
#include "game/framework/ui/Carousel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/ScrollView.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Carousel);

void Carousel::Describe(Fields& fields) {
    fields("cardTemplate", cardTemplate);
    fields("cardSpacing", cardSpacing);
    fields("offsetOverDistance", offsetOverDistance);
    fields("scaleOverDistance", scaleOverDistance);
    fields("alphaOverDistance", alphaOverDistance);
}

void Carousel::SetCount(int count) {
    _count = std::max(count, 0);
    for (Card& card : _cards) {
        // Freeing every card makes each record in sight count as newly shown, so all of them are
        // filled again.
        card.index = -1;
    }
    OnLayout();
}

int Carousel::IndexOf(const Node& card) const {
    const auto found = std::ranges::find_if(_cards, [&card](const Card& each) { return each.node.Get() == &card; });
    return found == _cards.end() ? -1 : found->index;
}

void Carousel::Refresh() {
    // Listeners get a copy of the list with weak nodes, because one of them may change `_cards` or
    // destroy a card during the loop.
    std::vector<std::pair<Weak<Node>, int>> shown;
    for (const Card& card : _cards) {
        if (card.node && card.index >= 0) {
            shown.emplace_back(card.node, card.index);
        }
    }
    for (const auto& [node, index] : shown) {
        if (node) {
            onCardShown.Raise(node.Get(), index);
        }
    }
}

void Carousel::ScrollTo(int index, Seconds duration) const {
    Scroll().ScrollToPage(index, duration);
}

float Carousel::Position() const {
    return Scroll().PagePosition();
}

void Carousel::OnCreated() {
    Scroll().onScrolled.Add(*this, &Carousel::OnScrolled);
    Scroll().onPageChanged.Add(*this, [this](int page) { onItemSelected.Raise(page); });
}

// The content is one view wide plus a spacing for each step between records: a view of 600, a
// spacing of 200 and 5 records give 600 + 200 * 4 = 1400. With one record or none nothing is left
// to scroll.
void Carousel::OnLayout() {
    // The content stays empty: it only gives the scroll view its length.
    Scroll().Content().SetWidth(GetNode().Size().x + cardSpacing * static_cast<float>(std::max(_count - 1, 0)));
    PlaceCards();
}

void Carousel::OnScrolled() {
    PlaceCards();
    onPositionChanged.Raise(Position());
}

void Carousel::PlaceCards() {
    // Destroyed cards go first, since the steps below use `card.node` without a check.
    std::erase_if(_cards, [](const Card& card) { return !card.node; });
    for (Card& card : _cards) {
        // Freed before any claim, so a card leaving at one end can serve a record entering at the
        // other in the same pass.
        if (card.index >= _count || (card.index >= 0 && !IsInSight(card.index))) {
            card.index = -1;
        }
    }
    // Outwards from the middle, as far as a card can be seen on either side.
    std::vector<std::pair<Weak<Node>, int>> shown;
    // With 5 records, a position of 2.6 gives 3: the first loop tries 3, 2, 1, 0 and the second 4.
    // Each stops at the first record out of sight, so the alpha curve must not rise above 0 again
    // further out. An empty row gives 0, which the first loop rejects.
    const int middle = std::clamp(static_cast<int>(std::lround(Position())), 0, std::max(_count - 1, 0));
    for (int index = middle; index >= 0 && index < _count && IsInSight(index); --index) {
        Claim(index, shown);
    }
    for (int index = middle + 1; index < _count && IsInSight(index); ++index) {
        Claim(index, shown);
    }

    for (const Card& card : _cards) {
        Node& node = *card.node;
        if (card.index < 0) {
            node.SetActive(false);
            continue;
        }
        const float pages = static_cast<float>(card.index) - Position();
        const float distance = std::abs(pages);
        // The curve gives the size of the offset and `pages` its side. Record 1 at position 2.5 is
        // -1.5 pages away, so it takes the offset for 1.5, to the left.
        node.SetPosition({std::copysign(offsetOverDistance.Evaluate(distance), pages), 0.0F});
        node.SetScale(scaleOverDistance.Evaluate(distance));
        node.SetAlpha(alphaOverDistance.Evaluate(distance));
        node.SetActive(true);
    }
    // Later records are drawn over earlier ones, and a card that changed its record may have to move.
    std::vector<Card> inUse;
    std::ranges::copy_if(_cards, std::back_inserter(inUse), [](const Card& card) { return card.index >= 0; });
    std::ranges::sort(inUse, {}, &Card::index);
    const bool isInOrder =
        std::ranges::is_sorted(inUse, {}, [](const Card& card) { return card.node->SiblingIndex(); });
    // Bringing the cards to the front by rising index leaves the highest on top. When the order
    // already holds, no node is touched.
    if (!isInOrder) {
        for (const Card& card : inUse) {
            card.node->BringToFront();
        }
    }

    for (const auto& [node, index] : shown) {
        if (node) {
            onCardShown.Raise(node.Get(), index);
        }
    }
}

bool Carousel::IsInSight(int index) const {
    return alphaOverDistance.Evaluate(std::abs(static_cast<float>(index) - Position())) > 0.0F;
}

void Carousel::Claim(int index, std::vector<std::pair<Weak<Node>, int>>& shown) {
    // A record that keeps its card is not announced again.
    if (std::ranges::find(_cards, index, &Card::index) != _cards.end()) {
        return;
    }
    auto free = std::ranges::find(_cards, -1, &Card::index);
    if (free == _cards.end()) {
        _cards.push_back({cardTemplate.Instantiate(GetNode()), -1});
        // `push_back` may move the storage, so the iterator is taken afresh.
        free = std::prev(_cards.end());
    }
    free->index = index;
    shown.emplace_back(free->node, index);
}

ScrollView& Carousel::Scroll() const {
    return GetNode().Require<ScrollView>();
}

}  // namespace hollyfen
