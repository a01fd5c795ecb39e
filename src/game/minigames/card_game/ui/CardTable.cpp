/*
 * Runs a round in phases, each a coroutine held in `_action`: lay the cards, wait for a pick, turn
 * them, then glide back or shrink. A click stores the card and raises `_onPicked`, which ends the
 * wait. The turning phase reads that stored card, so a pick has to come before a reveal.
 */
#include "game/minigames/card_game/ui/CardTable.h"

#include "core/async/Wait.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/minigames/card_game/ui/PlayingCard.h"

namespace hollyfen {
namespace {

constexpr Seconds PauseBeforeDeal = 0.3s;
constexpr Seconds RevealPause = 0.6s;
constexpr Seconds GlideTime = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(CardTable);

void CardTable::Describe(Fields& fields) {
    fields("cards", cards);
    fields("cardClip", cardClip);
}

void CardTable::OnCreated() {
    for (const auto& card : cards) {
        // The handler keeps a reference to the element of `cards`, so the list must not grow or
        // shrink afterwards.
        card->onCardClicked.Add(*this, [this, &card] {
            // Closed before the pick is announced, so a second click cannot replace the chosen
            // card.
            SetInteractable(false);
            _selectedCard = *card;
            _onPicked.Raise();
        });
    }
}

void CardTable::Initialize(int girlId) const {
    for (const auto& card : cards) {
        card->Initialize(girlId);
    }
}

void CardTable::Stop() const {
    _action.Cancel();
    // A cancelled wait for a pick would otherwise leave the cards open to clicks.
    SetInteractable(false);
}

void CardTable::Reset() const {
    for (const auto& card : cards) {
        card->Reset();
    }
}

void CardTable::Straighten() const {
    for (const auto& card : cards) {
        card->ResetPosition(false);
    }
    // The instant reset above also ends the wobble, so it has to be started again.
    Wobble();
}

Task<> CardTable::LayCards() {
    Reset();
    Wobble();
    co_await Delay(PauseBeforeDeal);
    for (const auto& card : cards) {
        AudioCommands::Play(cardClip);
        co_await card->Appear();
    }
}

Task<> CardTable::TakePick() {
    SetInteractable(true);
    co_await WaitFor(_onPicked);
}

Task<> CardTable::TurnCards(CardGameCards deal) {
    // Needs an earlier pick and a deal with at least one entry.
    PlayingCard& picked = *_selectedCard;
    picked.StopIdleRotation();
    AudioCommands::Play(cardClip);
    co_await picked.Rotate(*deal.front());
    for (const auto& card : cards) {
        if (&*card == &picked) {
            card->SelectAnimation();
        } else {
            card->DeselectAnimation();
        }
    }
    if (deal.front()->Is<CardGameLoseRewardConfig>()) {
        co_return;
    }

    co_await Delay(RevealPause);
    // The picked card used the first entry. If the card at index 2 was picked from four, indexes
    // 0, 1 and 3 get entries 1, 2 and 3. A shorter deal leaves the last cards face down.
    auto next = deal.begin() + 1;
    for (const auto& card : cards) {
        if (!card->IsRotated() && next != deal.end()) {
            card->Rotate(**next++);
        }
    }
    AudioCommands::Play(cardClip);
    co_await Delay(RevealPause);
}

Task<> CardTable::ReturnCards() {
    for (const auto& card : cards) {
        card->ResetPosition(true);
    }
    // The glides are started without being awaited, so this has to last as long as the card's own
    // 0.3s move.
    co_await Delay(GlideTime);
}

Task<> CardTable::ShrinkCards() {
    for (const auto& card : cards) {
        co_await card->Disappear();
    }
}

void CardTable::Wobble() const {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]->IsRotated()) {
            cards[i]->StartIdleRotation(i % 2 == 0);
        }
    }
}

void CardTable::SetInteractable(bool value) const {
    for (const auto& card : cards) {
        card->SetInteractable(value);
    }
}

}  // namespace hollyfen
