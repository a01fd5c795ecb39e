/*
 * Shows one photo for sale, either locked with its price and rewards or unlocked with the picture.
 * The owner fills it through Init and the setters and receives presses through OnItemClicked.
 */
#include "game/competition/hackattack/ui/HackAttackPhotoView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/competition/TournamentConfig.h"
#include "game/framework/format/FormatExtensions.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(HackAttackPhotoView);

void HackAttackPhotoView::Describe(Fields& fields) {
    fields("button", button);
    fields("photo", photo);
    fields("price", price);
    fields("priceText", priceText);
    fields("nameText", nameText);
    fields("avatarImage", avatarImage);
    fields("photoImage", photoImage);
    fields("rewardsRoot", rewardsRoot);
    fields("moneyAmount", moneyAmount);
    fields("energyAmount", energyAmount);
}

void HackAttackPhotoView::Init(const std::string& name, Sprite avatar, Sprite photoSprite) {
    nameText->SetText(name);
    avatarImage->SetSprite(avatar);
    _spriteCache = photoSprite;
    photoImage->SetSprite(_spriteCache);
}

void HackAttackPhotoView::OnStarted() {
    button->onClick.Add(*this, [this] {
        // Tested at the press, so the handler may be set after the start. The index is the node's
        // place among its siblings, so their order must match the owner's list.
        if (OnItemClicked) {
            OnItemClicked(GetNode().SiblingIndex());
        }
    });
    photoImage->SetSprite(_spriteCache);
}

void HackAttackPhotoView::SetPrice(int amount) const {
    priceText->SetText(std::to_string(amount));
}

void HackAttackPhotoView::SetReward(const RewardItem* reward) const {
    // Without a reward the texts stay as they were.
    if (reward == nullptr) {
        return;
    }
    moneyAmount->SetText(FormatPrizeThousands(reward->moneyAmount));
    energyAmount->SetText(std::to_string(reward->energyAmount));
}

void HackAttackPhotoView::SetUnlocked(bool unlocked) const {
    // The picture replaces both the price and the rewards, so the two states never show together.
    photo->SetActive(unlocked);
    price->SetActive(!unlocked);
    rewardsRoot->SetActive(!unlocked);
}

}  // namespace hollyfen
