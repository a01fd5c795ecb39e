#pragma once

#include <utility>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/common/CardGameConfig.h"

namespace hollyfen {

class PlayingCard;

/// Deals, turns and clears the card game's four cards. It does one thing at a time.
class CardTable final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(int girlId) const;

    Task<> Deal() { return _action = LayCards(); }
    /// Ends when the player has picked a card. At no other time does a card answer.
    Task<> WaitForPick() { return _action = TakePick(); }
    /// Turns the picked card to the first of the deal and, unless that loses, the others to the rest.
    Task<> Reveal(CardGameCards deal) { return _action = TurnCards(std::move(deal)); }
    Task<> GlideBack() { return _action = ReturnCards(); }
    Task<> Clear() { return _action = ShrinkCards(); }

    /// Puts every card in its place at once, and lets those that are face down wobble again.
    void Straighten() const;
    /// Ends what the table is doing, together with whoever awaits it.
    void Stop() const;
    void Reset() const;

private:
    void OnCreated() override;

    Task<> LayCards();
    Task<> TakePick();
    Task<> TurnCards(CardGameCards deal);
    Task<> ReturnCards();
    Task<> ShrinkCards();
    void Wobble() const;
    void SetInteractable(bool value) const;

    std::vector<Ref<PlayingCard>> cards;
    AudioClip cardClip;

    Weak<PlayingCard> _selectedCard;
    Event<> _onPicked;
    Task<> _action;
};

}  // namespace hollyfen
