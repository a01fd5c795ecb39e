/*
 * Creates the cards, deals them in turn and passes on which one was turned. A tap on any card
 * disables them all, and the index raised later is the card's place in the list of sprites.
 */
#include "game/locations/ui/dressing/CardsView.h"

#include "engine/tween/Sequence.h"
#include "game/locations/ui/dressing/CardView.h"

namespace hollyfen {
namespace {

constexpr Seconds ChosenCardStay = 0.2s;

}  // namespace

HOLLYFEN_COMPONENT(CardsView);

void CardsView::Describe(Fields& fields) {
    fields("cardTemplate", cardTemplate);
    fields("delay", delay);
    fields("duration", duration);
}

void CardsView::Initialize(const std::vector<Sprite>& sprites) {
    for (const Sprite sprite : sprites) {
        auto& card = cardTemplate.Instantiate<CardView>(GetNode());
        card.SetFrontImage(sprite);
        card.onCardSelected.Add(*this, [this] { EnableCards(false); });
        // The index is taken before the card is stored, so the first card gets 0.
        card.onCardShown.Add(*this, [this, index = _cardViews.size()] { cardSelectedEvent.Raise(index); });
        _cardViews.emplace_back(card);
    }
}

Tween CardsView::Show(bool allowUnblockSelection) {
    SetActive(true);
    Sequence deal(*this);
    for (std::size_t index = 0; index < _cardViews.size(); ++index) {
        // Entrances overlap: by default three cards start at 0, 0.15 and 0.3 s.
        deal.Insert(duration * static_cast<float>(index), _cardViews[index]->Appear());
    }
    if (_cardViews.size() == 1) {
        // This delay runs from now, beside the deal and not after it. The card is never made
        // tappable here.
        _cardViews.front()->Show(delay);
    } else if (allowUnblockSelection) {
        deal.AppendCallback([this] { EnableCards(true); });
    }
    return deal;
}

void CardsView::Hide() const {
    for (const auto& card : _cardViews) {
        card->Disappear();
    }
}

void CardsView::EnableCards(bool enabled) const {
    for (const auto& card : _cardViews) {
        card->SetInteractable(enabled);
    }
}

void CardsView::Fade(std::size_t chosen) {
    const Sequence fading(*this);
    for (std::size_t index = 0; index < _cardViews.size(); ++index) {
        // The others are gone after 0.5 s and the chosen card after 0.7 s; only then is the row
        // switched off.
        fading.Insert(0s, _cardViews[index]->Fade(index == chosen ? ChosenCardStay : Seconds{}));
    }
    fading.OnComplete([this] { SetActive(false); });
}

Vec2 CardsView::GetCardPosition(std::size_t index) const {
    // An index out of range throws here.
    return _cardViews.at(index)->GetNode().WorldPosition();
}

}  // namespace hollyfen
