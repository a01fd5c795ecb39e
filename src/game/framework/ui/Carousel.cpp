#include "game/framework/ui/Carousel.h"

#include <algorithm>
#include <cmath>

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

void Carousel::ScrollTo(int index, Seconds duration) const {
    Scroll().ScrollToPage(index, duration);
}

void Carousel::OnCreated() {
    Scroll().onScrolled.Add(*this, &Carousel::PlaceCards);
    Scroll().onPageChanged.Add(*this, [this](int page) { onItemSelected.Raise(page); });
}

void Carousel::OnLayout() {
    // The content stays empty: it only gives the scroll view its length.
    Scroll().Content().SetWidth(GetNode().Size().x + cardSpacing * static_cast<float>(std::max(Count() - 1, 0)));
    PlaceCards();
}

void Carousel::MakeCards(int count) {
    for (const Weak<Node>& card : _cards) {
        card->Destroy();
    }
    _cards.clear();
    for (int index = 0; index < count; ++index) {
        _cards.emplace_back(cardTemplate.Instantiate(GetNode()));
    }
    OnLayout();
}

void Carousel::PlaceCards() const {
    for (int index = 0; index < Count(); ++index) {
        const float pages = static_cast<float>(index) - Scroll().PagePosition();
        const float distance = std::abs(pages);
        Node& card = *_cards[index];
        card.SetPosition({std::copysign(offsetOverDistance.Evaluate(distance), pages), 0.0F});
        card.SetScale(scaleOverDistance.Evaluate(distance));
        card.SetAlpha(alphaOverDistance.Evaluate(distance));
        card.SetActive(card.Alpha() > 0.0F);
    }
}

ScrollView& Carousel::Scroll() const {
    return GetNode().Require<ScrollView>();
}

}  // namespace hollyfen
