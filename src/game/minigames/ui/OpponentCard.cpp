/*
 * Shows an opponent with one of two buttons, play or buy, and raises onSelected from either. A
 * derived card passes its terms and product to Offer, which connects the buttons; from then on
 * each update reads the terms again, so the card changes by itself when the cooldown ends or a
 * credit arrives.
 */
#include "game/minigames/ui/OpponentCard.h"

#include <utility>

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "game/common/PlayerProgress.h"
#include "game/common/ui/CollectionItem.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/motion/MoveElement.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeInTime = 1s;

}  // namespace

void OpponentCard::Describe(Fields& fields) {
    fields("mainButton", mainButton);
    fields("purchaseButton", purchaseButton);
    fields("unlockPanel", unlockPanel);
    fields("moveElement", moveElement);
    fields("collectionItem", collectionItem);
    fields("appearClip", appearClip);
}

void OpponentCard::Offer(Terms terms, const std::string& productId) {
    _terms = std::move(terms);
    mainButton->onClick.Add(*this, [this] {
        Log::Warning("On selected");
        onSelected.Raise();
    });
    purchaseButton->onPurchaseComplete.Add(*this, [this] { onSelected.Raise(); });
    purchaseButton->Init(productId);
    // Settles the buttons at once instead of leaving them in their template state until the next
    // update.
    OnUpdate();
}

void OpponentCard::ShowGirl(int girlId) const {
    // Without a card set for the id, the name and picture stay as they were.
    if (const auto* set = GetManager<CollectionProgress>().GetSetData(girlId)) {
        collectionItem->SetName(set->nameAlias, set->id);
        collectionItem->SetAvatar(set->spriteAlias);
    }
}

void OpponentCard::Appear() const {
    AudioCommands::Play(appearClip);
    GetNode().SetAlpha(0.0F);
    GetNode().SetInteractive(true);
    moveElement->Appear();
    Tween::Fade(GetNode(), 1.0F, FadeInTime);
}

void OpponentCard::OnUpdate() {
    if (_terms) {
        // For sale means unlocked, still cooling down and no paid game left. A locked card
        // therefore shows the main button, but disabled, and a credit brings the main button back
        // even during the cooldown.
        const bool isForSale = _terms->unlocked && !_terms->cooldown.IsOver() && !_terms->paidGames.Has();
        purchaseButton->SetActive(isForSale);
        mainButton->SetActive(!isForSale);
        mainButton->SetInteractable(_terms->unlocked);
    }
}

}  // namespace hollyfen
