/*
 * Plays a won item's flight in three steps: a glowing wait, the flight with its sound and scaling,
 * and a cloud in place of the picture.
 */
#include "game/locations/ui/dressing/DressingRewardItemView.h"

#include "core/async/Wait.h"
#include "engine/ui/Image.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/locations/ui/dialog/RewardItem.h"

namespace hollyfen {
namespace {

constexpr Seconds CloudTime = 1s;

}  // namespace

HOLLYFEN_COMPONENT(DressingRewardItemView);

void DressingRewardItemView::Describe(Fields& fields) {
    fields("image", image);
    fields("glowing", glowing);
    fields("rewardItem", rewardItem);
    fields("cloud", cloud);
    fields("flyClip", flyClip);
    fields("delay", delay);
    fields("flyDuration", flyDuration);
    fields("startScale", startScale);
    fields("endScale", endScale);
}

void DressingRewardItemView::SetImage(Sprite sprite) const {
    image->SetSprite(sprite);
}

// With the default fields this takes about 0.8 + 0.7 + 1 = 2.5 seconds, if the flight lasts as
// long as it is told to.
Task<> DressingRewardItemView::Fly(Vec2 target) {
    cloud->SetActive(false);
    GetNode().SetScale(startScale);
    co_await Delay(delay);

    glowing->SetActive(false);
    AudioCommands::Play(flyClip);
    // Not awaited, so the scaling runs alongside the flight.
    Tween::Scale(*this, endScale, flyDuration);
    co_await rewardItem->Fly(target, flyDuration, true);

    image->SetActive(false);
    cloud->SetActive(true);
    co_await Delay(CloudTime);
}

}  // namespace hollyfen
