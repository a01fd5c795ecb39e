/*
 * Draws one sector as either a picture to win or the rewards a repeat pays, and plays the
 * animations for both. Initialize sets which of the two shows, and SetCollected makes the switch
 * after a win. The animations put back the scales and positions they change, so a sector can play
 * again.
 */
#include "game/secretroom/teachersday/ui/TeachersWheelItemView.h"

#include <fmt/core.h>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hollyfen {
namespace {

constexpr int Thousand = 1000;
constexpr float Swell = 2.0F;
constexpr Seconds SwellTime = 0.8s;
constexpr float Rise = 100.0F;
constexpr Seconds FadeInTime = 0.3s;

}  // namespace

HOLLYFEN_COMPONENT(TeachersWheelItemView);

void TeachersWheelItemView::Describe(Fields& fields) {
    fields("itemImage", itemImage);
    fields("rewards", rewards);
    fields("moneyText", moneyText);
    fields("energyText", energyText);
    fields("crystalIcon", crystalIcon);
    fields("photoIcon", photoIcon);
}

std::string TeachersWheelItemView::MoneyText(int money) {
    // The division drops the remainder: 1999 becomes "1k" and 2000 becomes "2k".
    return money <= Thousand ? std::to_string(money) : fmt::format("{}k", money / Thousand);
}

void TeachersWheelItemView::Initialize(const TeacherWheelItem& item, const SpriteAtlas& clothes, bool collected) {
    // A photo takes the shared icon and needs no atlas. A clothes picture is found by its id as
    // text, so item 7 needs a sprite named "7"; without an atlas the template's picture stays.
    if (item.itemType == TeacherWheelItemType::Photo) {
        itemImage->SetSprite(photoIcon);
    } else if (clothes) {
        itemImage->SetSprite(clothes.Find(std::to_string(item.itemId)));
    }
    moneyText->SetText(MoneyText(item.rewardMoney));
    energyText->SetText(std::to_string(item.rewardEnergy));
    itemImage->SetActive(!collected);
    rewards->SetActive(collected);
    crystalIcon->SetActive(false);
}

void TeachersWheelItemView::SetCollected() const {
    itemImage->SetActive(false);
    rewards->SetActive(true);
}

Sprite TeachersWheelItemView::GetSprite() const {
    return itemImage->GetSprite();
}

Vec2 TeachersWheelItemView::ItemPosition() const {
    return itemImage->GetNode().WorldPosition();
}

void TeachersWheelItemView::Show(Seconds duration) const {
    Tween::Fade(GetNode(), 1.0F, duration);
}

void TeachersWheelItemView::Hide(Seconds duration) const {
    Tween::Fade(GetNode(), 0.0F, duration);
}

Task<> TeachersWheelItemView::AnimateRewards() {
    // Both places are read before the tweens move the nodes, as nothing else records where to
    // return.
    const Vec2 rewardsAt = rewards->Position();
    const Vec2 crystalAt = crystalIcon->Position();
    crystalIcon->SetActive(true);
    Sequence rise(*this);
    rise.Append(Tween::Scale(*rewards, Swell, SwellTime))
        .Join(Tween::Scale(*crystalIcon, Swell, SwellTime))
        .Append(Tween::Move(*rewards, rewardsAt + Vec2{0.0F, Rise}, SwellTime))
        .Join(Tween::Move(*crystalIcon, crystalAt + Vec2{0.0F, Rise}, SwellTime))
        .Join(Tween::Fade(GetNode(), 0.0F, SwellTime));
    co_await rise;
    // The node is fully faded by now, so the jump back to size and place is not seen.
    rewards->SetScale(1.0F);
    crystalIcon->SetScale(1.0F);
    rewards->SetPosition(rewardsAt);
    crystalIcon->SetPosition(crystalAt);
    crystalIcon->SetActive(false);
    co_await Tween::Fade(GetNode(), 1.0F, FadeInTime);
}

Task<> TeachersWheelItemView::AnimatePhoto() {
    constexpr Seconds Hold = 0.5s;
    co_await Tween::Scale(*itemImage, Swell, SwellTime);
    co_await Delay(Hold);
    // The scale snaps back without a tween, after 0.8 seconds of growth and 0.5 of rest.
    itemImage->GetNode().SetScale(1.0F);
}

}  // namespace hollyfen
