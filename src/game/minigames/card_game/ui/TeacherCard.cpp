#include "game/minigames/card_game/ui/TeacherCard.h"

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ui/CollectionItem.h"
#include "game/framework/ui/motion/MoveElement.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/minigames/card_game/CardGameContext.h"
#include "game/minigames/card_game/CardGameRules.h"
#include "game/minigames/card_game/CardGameSchedule.h"
#include "game/secretroom/TeacherBonusManager.h"
#include "game/shop/ui/InAppPurchaseButton.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeInTime = 1s;

bool IsTeacherUnlocked(const CardGameConfig& config, TeacherBonusType type) {
    const auto* row = FindBy(config.girlConfigs, &CardGameGirlConfig::bonusType, type);
    const TeacherBonusNew* bonus = GetManager<TeacherBonusManager>().GetBonus(type);
    return row != nullptr && bonus != nullptr && bonus->CurrentLevel() >= row->unlockLevel;
}

}  // namespace

HOLLYFEN_COMPONENT(TeacherCard);

void TeacherCard::Describe(Fields& fields) {
    fields("mainButton", mainButton);
    fields("purchaseButton", purchaseButton);
    fields("unlockPanel", unlockPanel);
    fields("unlockPanelTeacher", unlockPanelTeacher);
    fields("moveElement", moveElement);
    fields("collectionItem", collectionItem);
    fields("gameTypeRoot", gameTypeRoot);
}

void TeacherCard::Initialize(const CardGameConfig& config, const CardData& data, int girlProgress) {
    _cardGameId = data.cardGameId;
    for (int mode = 0; mode < std::ssize(gameTypeRoot); ++mode) {
        gameTypeRoot[mode]->SetActive(mode == _cardGameId);
    }
    const bool isGirl = _cardGameId == CardGameContext::LocationGame;
    if (isGirl) {
        ShowGirl(data.girlId);
    }
    _unlocked = isGirl ? girlProgress > CardGameLockedProgress : IsTeacherUnlocked(config, data.bonusType);
    (isGirl ? unlockPanel : unlockPanelTeacher)->SetActive(!_unlocked);

    mainButton->onClick.Add(*this, &TeacherCard::OnPlayClicked);
    purchaseButton->Init(config.productId);
    purchaseButton->onPurchaseComplete.Add(*this, [this] { onSelected.Raise(); });
    OnUpdate();
    onUnlock.Raise();
}

void TeacherCard::Appear() const {
    GetNode().SetAlpha(0.0F);
    moveElement->Appear();
    Tween::Fade(GetNode(), 1.0F, FadeInTime);
}

void TeacherCard::OnUpdate() {
    const bool needsNoPurchase = CardGameSchedule::IsFreeGameDue(_cardGameId) || CardGameSchedule::HasPaidGame();
    mainButton->SetInteractable(_unlocked && needsNoPurchase);
    purchaseButton->SetActive(_unlocked && !needsNoPurchase);
}

void TeacherCard::ShowGirl(int girlId) const {
    if (const auto* set = GetManager<CardCollectionManager>().GetSetData(girlId)) {
        collectionItem->SetName(set->nameAlias, set->id);
        collectionItem->SetAvatar(set->spriteAlias);
    }
}

void TeacherCard::OnPlayClicked() const {
    Log::Warning("On selected");
    if (!CardGameSchedule::IsFreeGameDue(_cardGameId)) {
        CardGameSchedule::UsePaidGame();
    }
    onSelected.Raise();
}

}  // namespace hollyfen
