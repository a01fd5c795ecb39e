/*
 * Extends the shared reel with a win celebration and turns a symbol of the bonus strip into the
 * look that such a reel draws. PlayAnimation swaps the pay line's symbol for a skeleton figure,
 * and StopAllAnimations swaps it back, so the figure is hidden outside a celebration. The end of a
 * spin goes through the callback receiver, whose handler fires OnBonusReelStopped.
 */
#include "game/events/bonusslot/ui/BonusReel.h"

#include <algorithm>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/common/BonusSlotSignals.h"
#include "game/common/ui/ReelCallbackReceiver.h"
#include "game/framework/Signals.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(BonusReel);

void BonusReelCell::Describe(Fields& fields) {
    fields("normalSprite", normalSprite);
    fields("blurSprite", blurSprite);
    fields("type", type);
    fields("randomSprites", randomSprites);
    fields("additionalNormalSprites", additionalNormalSprites);
    fields("additionalBlurredSprites", additionalBlurredSprites);
}

ReelCell BonusReelCell::Look() const {
    ReelCell look;
    look.normalSprite = normalSprite;
    look.blurSprite = blurSprite;
    look.additionalNormalSprites = additionalNormalSprites;
    look.additionalBlurredSprites = additionalBlurredSprites;
    // A cell marked random but with no additional normal sprites yields false, so the look never
    // asks for a pick from an empty list.
    look.randomSprites = randomSprites && !additionalNormalSprites.empty();
    return look;
}

void BonusCellAnimation::Describe(Fields& fields) {
    fields("item", item);
    fields("animationName", animationName);
}

void BonusReel::Describe(Fields& fields) {
    Reel::Describe(fields);
    fields("callbackReceiver", callbackReceiver);
    fields("winFigure", winFigure);
    fields("animations", animations);
}

void BonusReel::OnCreated() {
    Reel::OnCreated();
    winFigure->GetNode().SetActive(false);
    if (callbackReceiver) {
        // Captures nothing, so the handler holds no pointer to this reel.
        callbackReceiver->onSpinEnded = [] { Signals::Fire<OnBonusReelStopped>(); };
    }
}

void BonusReel::OnSpinEnded() const {
    if (callbackReceiver) {
        callbackReceiver->SpinEnded();
    }
}

void BonusReel::PlayAnimation(BonusSlotMachineItem item) {
    // The first entry for the symbol wins. Without one the method leaves before it touches
    // anything, and the plain symbol stays in view.
    const auto animation = std::ranges::find(animations, item, &BonusCellAnimation::item);
    if (animation == animations.end()) {
        return;
    }
    winFigure->GetNode().SetActive(true);
    winFigure->SetAnimation(0, animation->animationName, false);
    ShowPayLineSymbol(false);
}

void BonusReel::StopAllAnimations() {
    ShowPayLineSymbol(true);
    winFigure->State().ClearTracks();
    winFigure->GetNode().SetActive(false);
}

}  // namespace hollyfen
