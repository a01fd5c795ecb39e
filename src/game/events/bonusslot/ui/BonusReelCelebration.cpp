/*
 * Plays a win celebration on a reel that it refers to rather than is. The reel's pay line symbol
 * and the skeleton figure change places: PlayAnimation shows the figure and hides the symbol,
 * StopAllAnimations undoes both. The cell and animation records supply the sprites and the
 * animation names.
 */
#include "game/events/bonusslot/ui/BonusReelCelebration.h"

#include <algorithm>

#include "engine/skeleton/SkeletonGraphic.h"
#include "game/slot/ui/reels/Reel.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(BonusReelCelebration);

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
    look.randomSprites = randomSprites && !additionalNormalSprites.empty();
    return look;
}

void BonusCellAnimation::Describe(Fields& fields) {
    fields("item", item);
    fields("animationName", animationName);
}

void BonusReelCelebration::Describe(Fields& fields) {
    fields("reel", reel);
    fields("winFigure", winFigure);
    fields("animations", animations);
}

void BonusReelCelebration::OnCreated() {
    // The figure starts hidden, so the first thing to show it is a win with a matching animation.
    winFigure->GetNode().SetActive(false);
}

void BonusReelCelebration::PlayAnimation(BonusSlotMachineItem item) {
    const auto animation = std::ranges::find(animations, item, &BonusCellAnimation::item);
    if (animation == animations.end()) {
        return;
    }
    winFigure->GetNode().SetActive(true);
    // Plays once, without a loop. Nothing here brings the symbol back when it ends; that takes a
    // call to StopAllAnimations.
    winFigure->SetAnimation(0, animation->animationName, false);
    reel->ShowPayLineSymbol(false);
}

void BonusReelCelebration::StopAllAnimations() {
    reel->ShowPayLineSymbol(true);
    // Clears the tracks so that the finished celebration is not still set on the figure when it is
    // next shown.
    winFigure->State().ClearTracks();
    winFigure->GetNode().SetActive(false);
}

}  // namespace hollyfen
