/*
 * Keeps a raw value and shows it as a position on a slider, which DividedProgress works out from
 * the thresholds. Both setters store the value and go through OnValueUpdated, which either jumps
 * to the position or slides there with a tint. Initialize has to come first, as it supplies the
 * thresholds, the upper limit and the callback.
 */
#include "game/minigames/true_false/ui/UIDividedProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/framework/ui/motion/ProgressTextAnimation.h"
#include "game/minigames/true_false/DividedProgress.h"

namespace hollyfen {
namespace {

constexpr Seconds FlashTime = 0.05s;

}  // namespace

HOLLYFEN_COMPONENT(UIDividedProgressBar);

void UIDividedProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressBarSlider", progressBarSlider);
    fields("animationTime", animationTime);
    fields("sliderFillImage", sliderFillImage);
    fields("activeColor", activeColor);
    fields("idleColor", idleColor);
    fields("textAnimation", textAnimation);
}

void UIDividedProgressBar::Initialize(std::vector<float> divides, float targetValue, Action onFillingAnimationEnd) {
    _divides = std::move(divides);
    _targetValue = targetValue;
    _onFillingAnimationEnd = std::move(onFillingAnimationEnd);
    sliderFillImage->SetColor(idleColor);
}

void UIDividedProgressBar::SetValue(float value) {
    // Runs before the old value is overwritten, and compares whole points: going from 2.9 to 3.1
    // counts 3 - 2 = 1, from 3.1 to 3.9 counts 0.
    textAnimation->Animate(static_cast<int>(std::trunc(value)) - static_cast<int>(std::trunc(_value)));
    // Until Initialize has set the target, the upper limit is 0 and every value ends up as 0.
    _value = std::clamp(value, 0.0F, _targetValue);
    OnValueUpdated(true);
}

void UIDividedProgressBar::SetValueWithoutAnimation(float value) {
    _value = value;
    OnValueUpdated(false);
}

void UIDividedProgressBar::OnValueUpdated(bool animated) {
    const float position = CalculateProgressValue();
    if (!animated) {
        progressBarSlider->SetValue(position);
        return;
    }
    Tween::Tint(*sliderFillImage, activeColor, FlashTime);
    // The fill keeps its active colour for the whole slide; the owner's callback runs before the
    // tint back begins.
    Sequence(*this).Append(progressBarSlider->TweenTo(position, animationTime)).AppendCallback([this] {
        RunIfSet(_onFillingAnimationEnd);
        Tween::Tint(*sliderFillImage, idleColor, FlashTime);
    });
}

float UIDividedProgressBar::CalculateProgressValue() const {
    return DividedProgress(_divides, _value);
}

int UIDividedProgressBar::TotalDividesPassed() const {
    return DividesPassed(_divides, _value);
}

}  // namespace hollyfen
