/*
 * Plays a gift's reveal as a single tween sequence: the box runs its opening, the gift pops out,
 * waits a moment, then flies to the target while the whole item scales to the size wanted there.
 * OnCreated must come before StartAnimation, because it hides the gift and sets the scale that the
 * pop starts from. The sequence ends by dismissing the item and then running the caller's
 * callback.
 */
#include "game/locations/ui/flights/GiftRewardItemView.h"

#include <algorithm>
#include <utility>

#include "engine/particles/TrailRenderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

/// From the opening of the box to the gift's pop.
constexpr Seconds PopDelay = 0.2s;

}  // namespace

HOLLYFEN_COMPONENT(GiftRewardItemView);

void GiftRewardItemView::Describe(Fields& fields) {
    fields("glowing", glowing);
    fields("burst", burst);
    fields("burstTiming", burstTiming);
    fields("box", box);
    fields("gift", gift);
    fields("cloud", cloud);
    fields("trail", trail);
    fields("openBoxClip", openBoxClip);
    fields("flyGiftClip", flyGiftClip);
    fields("destroyOnComplete", destroyOnComplete);
    fields("giftStartScale", giftStartScale);
    fields("giftEndScale", giftEndScale);
    fields("giftScaleDuration", giftScaleDuration);
    fields("flyDuration", flyDuration);
    fields("slopeCoefficient", slopeCoefficient);
    fields("path", path);
    fields("cloudVisibilityDuration", cloudVisibilityDuration);
}

void GiftRewardItemView::StartAnimation(Sprite sprite, Vec2 target, Vec2 targetSize, Action callback, bool showBox) {
    const Vec2 size = gift->GetNode().Size();
    // The larger ratio makes the gift cover the target in both directions. With giftEndScale at 1,
    // a 200 by 100 gift and a 50 by 50 target give 0.25 and 0.5, so the scale is 0.5 and the gift
    // lands at 100 by 50.
    const float endScale = std::max(targetSize.x / size.x, targetSize.y / size.y);
    gift->SetSprite(sprite);
    trail->SetStartWidth(endScale * size.x);
    trail->SetActive(showBox);
    box->SetActive(showBox);

    // The burst and the pop are placed at times counted from the start, so they do not depend on
    // the length of the box's animation.
    Sequence(*this)
        .AppendInterval(showBox ? BoxTime() : 0s)
        .InsertCallback(burstTiming, [this] { OpenBox(); })
        .Insert(burstTiming + PopDelay,
                PopScale(*gift, giftEndScale * PopPeak, giftScaleDuration / 3, giftScaleDuration / 6, giftEndScale))
        .AppendCallback([this] { glowing->SetActive(false); })
        .AppendInterval(cloudVisibilityDuration)
        .AppendCallback([this] { AudioCommands::Play(flyGiftClip); })
        .Append(FlyAlong(GetNode(), target, {.duration = flyDuration, .bend = slopeCoefficient, .path = path})
                    .SetEase(Ease::InOutSine))
        .Join(Tween::Scale(*this, endScale, flyDuration))
        .AppendCallback([this, callback = std::move(callback)] {
            // The item goes first, so the callback finds it already dismissed.
            Vanish();
            RunIfSet(callback);
        });
}

void GiftRewardItemView::OnCreated() {
    gift->GetNode().SetScale(giftStartScale);
    gift->SetActive(false);
    cloud->SetActive(false);
    burst->SetActive(false);
    glowing->SetActive(true);
}

// Takes the length of whatever plays on track 0, or zero if that track is empty.
Seconds GiftRewardItemView::BoxTime() const {
    const auto opening = box->State().Current(0);
    return Seconds(opening ? opening->animation->duration : 0.0F);
}

void GiftRewardItemView::OpenBox() const {
    burst->SetActive(true);
    cloud->SetActive(true);
    gift->SetActive(true);
    AudioCommands::Play(openBoxClip);
}

void GiftRewardItemView::Vanish() const {
    if (destroyOnComplete) {
        GetNode().Destroy();
    } else {
        SetActive(false);
    }
}

}  // namespace hollyfen
