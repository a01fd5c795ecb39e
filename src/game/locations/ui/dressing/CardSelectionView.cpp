/*
 * Lets the player pick one card and hands back its id and place. Show shuffles the cards and gives
 * their faces to the cards view, which reports a turned card by index; after a pause, Choose
 * resolves that index to the result.
 */
#include "game/locations/ui/dressing/CardSelectionView.h"

#include <utility>

#include "core/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/locations/ui/dressing/CardsView.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(CardSelectionView);

void CardSelectionView::Describe(Fields& fields) {
    fields("cardsView", cardsView);
    fields("skipButton", skipButton);
    fields("delay", delay);
}

Tween CardSelectionView::Show(bool allowUnblockSelection) {
    SetActive(true);
    skipButton->SetActive(false);
    // From here on the list's order must stay as it is, because the index of a turned card is
    // looked up in it.
    Random::Shuffle(_cardDataList);
    std::vector<Sprite> faces;
    faces.reserve(_cardDataList.size());
    for (const CardData& card : _cardDataList) {
        faces.push_back(card.image);
    }
    cardsView->Initialize(faces);
    cardsView->cardSelectedEvent.Add(*this, &CardSelectionView::OnCardSelected);
    return cardsView->Show(allowUnblockSelection);
}

void CardSelectionView::SetBlockSelection(bool blocked) {
    _blockSelection = blocked;
    cardsView->EnableCards(!blocked);
}

void CardSelectionView::OnCardSelected(std::size_t index) {
    // The block is tested first, so a card that turns while blocked does not use up the single
    // choice.
    if (_blockSelection || std::exchange(_cardTurned, true)) {
        return;
    }
    const Tween showing = Sequence(*this).AppendInterval(delay).OnComplete([this, index] { Choose(index); });
    skipButton->SetActive(true);
    // Skipping completes the pause early, which leads to the same Choose call.
    skipButton->onClick.Add(*this, [showing] { showing.Complete(); });
}

void CardSelectionView::Choose(std::size_t index) {
    SetActive(false);
    cardsView->Fade(index);
    _choice.Complete(Choice{_cardDataList[index].id, cardsView->GetCardPosition(index)});
}

}  // namespace hollyfen
