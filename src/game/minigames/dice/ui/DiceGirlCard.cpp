#include "game/minigames/dice/ui/DiceGirlCard.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ui/CollectionItem.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/framework/windows/WindowsList.h"
#include "game/minigames/card_game/CardData.h"
#include "game/minigames/dice/DiceGameConfig.h"
#include "game/minigames/dice/DiceRecords.h"
#include "game/shop/ui/InAppPurchaseButton.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(DiceGirlCard);

void DiceGirlCard::Describe(Fields& fields) {
    fields("mainButton", mainButton);
    fields("purchaseButton", purchaseButton);
    fields("unlockPanel", unlockPanel);
    fields("playMark", playMark);
    fields("moveElement", moveElement);
    fields("canvasGroup", canvasGroup);
    fields("collectionItem", collectionItem);
    fields("hiddenButton", hiddenButton);
    fields("priceText", priceText);
    fields("appearClip", appearClip);
}

void DiceGirlCard::OnCreated() {
    mainButton->onClick.Add(*this, &DiceGirlCard::OnMainButtonClicked);
    purchaseButton->onClick.Add(*this, &DiceGirlCard::RequestProductPurchase);
    hiddenButton->onPurchaseComplete.Add(*this, &DiceGirlCard::OnProductPurchased);
}

void DiceGirlCard::Initialize(const DiceGameConfig& config, const Progress& progress, const CardData& data,
                              DateTime cooldownEnd) {
    _unlocked = config.IsDuelOpen(progress);
    if (const auto* set = GetManager<CardCollectionManager>().GetSetData(data.girlId)) {
        collectionItem->SetName(set->nameAlias, set->id);
        collectionItem->SetAvatar(set->spriteAlias);
    }
    hiddenButton->Init(config.openGirlProductId);
    const auto product = Store::Current().FindProduct(config.openGirlProductId);
    priceText->SetText(product && IsConnectionExist() ? product->localizedPriceString : Translate(BuyLocalizationTerm));
    unlockPanel->SetActive(!_unlocked);
    GiveAccessToOpenGirls(cooldownEnd);
}

void DiceGirlCard::GiveAccessToOpenGirls(DateTime cooldownEnd) const {
    const bool isFree = Clock::Now() >= cooldownEnd || DiceRecords::HasCredit(DiceRecords::Credit::Game);
    purchaseButton->SetActive(_unlocked && !isFree);
    mainButton->SetInteractable(_unlocked && isFree);
    playMark->SetActive(_unlocked && isFree);
}

void DiceGirlCard::Appear() const {
    AudioCommands::Play(appearClip);
    canvasGroup->SetAlpha(0.0F);
    canvasGroup->SetInteractive(true);
    moveElement->Appear();
    Tween::Fade(*canvasGroup, 1.0F, 1s);
}

bool DiceGirlCard::IsConnectionExist() {
    return Store::Current().IsReachable();
}

void DiceGirlCard::OnMainButtonClicked() const {
    Log::Warning("On selected");
    onSelected.Raise();
}

void DiceGirlCard::RequestProductPurchase() const {
    if (IsConnectionExist()) {
        Store::Current().InitiatePurchase(*hiddenButton);
    } else {
        GetManager<IWindowManager>().Open(WindowsList::ConnectionLostWindow);
    }
}

}  // namespace hollyfen
