/*
 * Shows a photo prize and plays its flight into a target frame. `SetPhoto` gives the coloured icon
 * and its grey copy the same sprite; the animation then brings both and the frame into view, moves
 * only the coloured one, and fades the frame out at the end. `ShowGreyIcon` is the still form,
 * with the coloured icon transparent.
 */
#include "game/common/ui/DicePhotoRewardLayout.h"

#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/sound/AudioCommands.h"

namespace hollyfen {
namespace {

constexpr Seconds FadeTime = 0.5s;
constexpr Seconds FlyTime = 1s;

}  // namespace

HOLLYFEN_COMPONENT(DicePhotoRewardLayout);

void DicePhotoRewardLayout::Describe(Fields& fields) {
    fields("photoFlyTarget", photoFlyTarget);
    fields("photoIcon", photoIcon);
    fields("photoGrayIcon", photoGrayIcon);
    fields("intermediateFlyPosition", intermediateFlyPosition);
    fields("flyClip", flyClip);
}

void DicePhotoRewardLayout::SetPhoto(const Sprite& photo) const {
    photoIcon->SetSprite(photo);
    photoGrayIcon->SetSprite(photo);
    photoGrayIcon->SetGrey(true);
}

Task<> DicePhotoRewardLayout::PlayPhotoRewardAnimation() {
    AudioCommands::Play(flyClip);
    photoGrayIcon->SetActive(true);
    photoFlyTarget->SetActive(true);
    for (Image* image : {&*photoGrayIcon, &*photoIcon, &*photoFlyTarget}) {
        // These fades are not awaited, so they run during the first half of the one-second flight.
        // They also bring back the alpha that `ShowGreyIcon` takes from the coloured icon.
        Tween::Fade(*image, 1.0F, FadeTime);
    }
    // The frame's position is read once, as the flight sets off; a frame that moves later is not
    // followed.
    co_await FlyAlong(photoIcon->GetNode(), photoFlyTarget->GetNode().WorldPosition(), {.duration = FlyTime},
                      intermediateFlyPosition.Get())
        .SetEase(Ease::InCubic);

    photoIcon->SetActive(false);
    co_await Tween::Fade(*photoFlyTarget, 0.0F, FadeTime);
    photoFlyTarget->SetActive(false);
}

void DicePhotoRewardLayout::ShowGreyIcon() const {
    photoGrayIcon->SetAlpha(1.0F);
    photoIcon->SetAlpha(0.0F);
}

}  // namespace hollyfen
