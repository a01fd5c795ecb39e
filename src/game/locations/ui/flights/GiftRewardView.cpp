/*
 * Runs the layer around a gift's flight: it shows itself, waits for the appear animation, creates
 * an item that flies, and leaves once the item reports its landing. HideMainUISignal is fired with
 * true before the flight and with false after the layer has gone, so the two must stay paired.
 */
#include "game/locations/ui/flights/GiftRewardView.h"

#include <utility>

#include "game/common/LocationSignals.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/windows/WindowAnimators.h"
#include "game/locations/ui/flights/GiftRewardItemView.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(GiftRewardView);

void GiftRewardView::Describe(Fields& fields) {
    fields("giftRewardTemplate", giftRewardTemplate);
    fields("animator", animator);
    fields("onAnimationComplete", onAnimationComplete);
}

void GiftRewardView::Show(Sprite sprite, const Node& target, Vec2 targetSize, Action callback) {
    // The callback does not wait for OnDisappeared, unlike onAnimationComplete.
    const auto land = [this, callback = std::move(callback)] {
        animator->Disappear([this] { OnDisappeared(); });
        RunIfSet(callback);
    };
    SetActive(true);
    // The target's position is read here, before the layer appears, so the target is not needed
    // again afterwards.
    animator->Appear([this, sprite, end = target.WorldPosition(), targetSize, land] {
        Signals::Fire(HideMainUISignal{true});
        giftRewardTemplate.Instantiate<GiftRewardItemView>(GetNode()).StartAnimation(sprite, end, targetSize, land);
    });
}

void GiftRewardView::ShowPhotoAnimation(Vec2 position, Action callback) {
    Signals::Fire(StartPhotoRewardAnimationSignal{position, std::move(callback)});
}

void GiftRewardView::OnDisappeared() const {
    SetActive(false);
    Signals::Fire(HideMainUISignal{false});
    Signals::Fire<GiftCompletedSignal>();
    Signals::Fire<ReadyToShowTutorial>();
    onAnimationComplete.Raise();
}

}  // namespace hollyfen
