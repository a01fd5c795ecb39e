/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle node.
 * SetValue is the common path: the range setters, the tween and the drag input all go through it,
 * so that clamping, rounding, display and the change event stay in step. SliderInput turns a
 * pointer position into a fraction of its track and hands that to the slider on its own node.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hollyfen {

HOLLYFEN_COMPONENT(Slider);
HOLLYFEN_COMPONENT(SliderInput);

void Slider::Describe(Fields& fields) {
    fields("fill", fill);
    fields("handle", handle);
    fields("roundEnds", roundEnds);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("value", value);
    fields("wholeNumbers", wholeNumbers);
}

float Slider::NormalizedValue() const {
    // An empty or reversed range counts as 0, which also avoids dividing by zero.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0F;
}

void Slider::SetValue(float newValue) {
    // Callers divide to get a fraction, and 0 of 0 is an empty bar.
    newValue = std::isnan(newValue) ? minValue : std::clamp(newValue, minValue, std::max(minValue, maxValue));
    const float previous = std::exchange(value, wholeNumbers ? std::nearbyint(newValue) : newValue);
    // Needed even when the value stays the same, since a moved limit changes the fraction.
    Show();
    if (value != previous) {
        onValueChanged.Raise(float{value});
    }
}

void Slider::SetMinValue(float minimum) {
    minValue = minimum;
    SetValue(value);
}

void Slider::SetMaxValue(float maximum) {
    maxValue = maximum;
    SetValue(value);
}

Tween Slider::TweenTo(float newValue, Seconds duration) {
    return Tween::To(*this, [this] { return value; }, [this](float step) { SetValue(step); }, newValue, duration);
}

void Slider::Show() const {
    const float fraction = NormalizedValue();
    if (fill) {
        fill->SetActive(fraction > 0.0F);
        fill->SetPivot({0.0F, 0.5F});
        fill->SetAnchors({}, {fraction, 1.0F});
        // With round ends, a fill 20 high at a fraction of 0.25 gets 15 of extra width. The extra
        // shrinks to 0 at the maximum, so the fill ends flush with its parent.
        fill->SetSizeDelta({roundEnds ? fill->Size().y * (1.0F - fraction) : 0.0F, fill->SizeDelta().y});
    }
    if (handle) {
        handle->SetAnchors({fraction, 0.5F}, {fraction, 0.5F});
    }
}

void SliderInput::OnDrag(const PointerEvent& event) {
    const Rect rect = track->LocalRect();
    GetNode().Require<Slider>().SetNormalizedValue((track->ToLocal(event.position).x - rect.min.x) / rect.Width());
}

void SliderInput::Describe(Fields& fields) {
    fields("track", track);
}

}  // namespace hollyfen
