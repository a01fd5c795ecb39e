/*
 * Shows a won amount as one sequence over a fixed starting state. OnCreated remembers where the
 * text lies, Reset puts scales, alpha and position back to the start, and Show plays from there,
 * so it can be run again after the text has floated off.
 */
#include "game/locations/ui/dialog/EnergyRewardAnimation.h"

#include "core/text/Format.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(EnergyRewardAnimation);

void EnergyRewardAnimation::Describe(Fields& fields) {
    fields("fx", fx);
    fields("rewardValue", rewardValue);
    fields("rewardValueTextTemplate", rewardValueTextTemplate);
    fields("initialScale", initialScale);
    fields("initialScaleDuration", initialScaleDuration);
    fields("startScale", startScale);
    fields("startScaleDuration", startScaleDuration);
    fields("endScale", endScale);
    fields("endScaleDuration", endScaleDuration);
    fields("initialTextScale", initialTextScale);
    fields("endTextScale", endTextScale);
    fields("endTextDuration", endTextDuration);
    fields("moveDuration", moveDuration);
    fields("moveCoefficient", moveCoefficient);
    fields("relativeMovement", relativeMovement);
    fields("initialFade", initialFade);
    fields("fade", fade);
    fields("fadeDuration", fadeDuration);
}

void EnergyRewardAnimation::OnCreated() {
    // Must be read before Reset, which writes this position back to the text.
    _startRewardTextPosition = rewardValue->GetNode().Position();
    ShowEffects(false);
    Reset();
}

Tween EnergyRewardAnimation::Show(const std::string& value) {
    rewardValue->SetText(FormatText(rewardValueTextTemplate, value));
    ShowEffects(true);
    Reset();
    // With relativeMovement the coefficient is a distance: a text at y 20 rises by 60 to 80.
    // Without it, 60 is itself the final height.
    const float height = moveCoefficient + (relativeMovement ? _startRewardTextPosition.y : 0.0F);
    // With the default times the swelling and settling take 0.55 s, and the text, inserted at 0.3
    // s, is full-sized at that same moment. It then rises and fades for 1 s, and the bolt shrinks
    // back by 1.85 s.
    return Sequence(*this)
        .Append(PopScale(*this, startScale, startScaleDuration, endScaleDuration, endScale))
        .Insert(startScaleDuration, Tween::Scale(*rewardValue, endTextScale, endTextDuration))
        .Append(Tween::MoveY(*rewardValue, height, moveDuration))
        .Join(Tween::Fade(rewardValue->GetNode(), fade, fadeDuration).SetEase(Ease::InCubic))
        .Append(Tween::Scale(*this, initialScale, initialScaleDuration))
        .AppendCallback([this] { ShowEffects(false); });
}

void EnergyRewardAnimation::Reset() const {
    GetNode().SetScale(initialScale);
    Node& text = rewardValue->GetNode();
    text.SetScale(initialTextScale);
    text.SetAlpha(initialFade);
    text.SetPosition(_startRewardTextPosition);
}

void EnergyRewardAnimation::ShowEffects(bool shown) const {
    fx->SetActive(shown);
    rewardValue->SetActive(shown);
}

}  // namespace hollyfen
