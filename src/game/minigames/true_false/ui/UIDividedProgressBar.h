#pragma once

#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Image;
class ProgressTextAnimation;
class Slider;

/// A bar divided at thresholds, each division an equal share of it, such as a quiz host's reward steps. A new value
/// slides the bar, flashes its fill and counts the change on a floating text.
class UIDividedProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onFillingAnimationEnd` runs whenever an animated slide ends.
    void Initialize(std::vector<float> divides, float targetValue, Action onFillingAnimationEnd);

    float Value() const { return _value; }
    /// Counts the change, keeps the value within the bar, and slides to it.
    void SetValue(float value);
    void SetValueWithoutAnimation(float value);
    void OnValueUpdated(bool animated);

    float CalculateProgressValue() const;
    bool HasReachedMaxPoints() const { return CalculateProgressValue() >= 1.0F; }
    int TotalDividesPassed() const;

private:
    Ref<Slider> progressBarSlider;
    Seconds animationTime = 0.5s;
    Ref<Image> sliderFillImage;
    Color activeColor = Color::White();
    Color idleColor = Color::White();
    Ref<ProgressTextAnimation> textAnimation;

    std::vector<float> _divides;
    float _targetValue = 0.0F;
    Action _onFillingAnimationEnd;
    float _value = 0.0F;
};

}  // namespace hollyfen
