#pragma once

#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

/// A value in a range, shown as a bar that fills from the left. By itself it takes no input: add a `SliderInput`.
class Slider final : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// From 0 to 1.
    float NormalizedValue() const;

    /// The value is kept within the range.
    void SetValue(float newValue);
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }
    void SetMinValue(float minimum);
    void SetMaxValue(float maximum);

    Tween TweenTo(float newValue, Seconds duration);

    /// Raised only for a real change, by code or by the player.
    Event<float> onValueChanged;

private:
    void OnCreated() override { SetValue(value); }
    void OnResized() override { Show(); }
    void Show() const;

    /// Both are moved by their anchors, across their parents.
    OptionalRef<Node> fill;
    OptionalRef<Node> handle;
    /// Keeps the fill at least as wide as it is high. At the minimum it is hidden either way.
    bool roundEnds = false;
    float minValue = 0.0F;
    float maxValue = 1.0F;
    float value = 0.0F;
    bool wholeNumbers = false;
};

/// Lets the player set the slider on the same node by pressing or dragging along `track`.
class SliderInput final : public Component, public IPointerHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Ref<Node> track;
};

}  // namespace hollyfen
