/*
 * Shows won stages as a row of glasses, where filling one swaps its sprite and cross-fades its two
 * effect images. Init fills the glasses of earlier stages at once, while AnimateStage awaits the
 * glass's effect task before filling it.
 */
#include "game/minigames/dice/ui/DiceProgressBarView.h"

#include "core/async/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(StageCupView);
HOLLYFEN_COMPONENT(DiceProgressBarView);

void StageCupView::Describe(Fields& fields) {
    fields("emptyCup", emptyCup);
    fields("filledCup", filledCup);
    fields("fxGreed", fxGreed);
    fields("fxRed", fxRed);
}

Task<> StageCupView::PlayFxAnimation() const {
    return NextFrame();
}

// The two alphas add up to 1, so 1.0 fades to fxGreed alone and 0.0 to fxRed alone.
void StageCupView::Show(const Sprite& cup, float greenAlpha) const {
    GetNode().Require<Image>().SetSprite(cup);
    Tween::Fade(*fxGreed, greenAlpha, FadeDuration);
    Tween::Fade(*fxRed, 1.0F - greenAlpha, FadeDuration);
}

void DiceProgressBarView::Describe(Fields& fields) {
    fields("stageCupViews", stageCupViews);
}

void DiceProgressBarView::Init(int currentStage) const {
    for (int index = 0; index < currentStage && index < std::ssize(stageCupViews); ++index) {
        stageCupViews[index]->SetFilledCup();
    }
}

Task<> DiceProgressBarView::AnimateStage(int currentStage) {
    // Stages count from 1, so stage 3 is the glass at index 2.
    if (const auto* cup = FindAt(stageCupViews, currentStage - 1)) {
        co_await (*cup)->PlayFxAnimation();
        (*cup)->SetFilledCup();
    }
}

}  // namespace hollyfen
