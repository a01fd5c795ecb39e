/*
 * Moves a slider to a share of a level, wrapping once at 1.
 */
#include "game/locations/ui/dialog/ProgressView.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Slider.h"

namespace hollyfen::Dialogs {

using DialogProgressView = ProgressView;
HOLLYFEN_COMPONENT(DialogProgressView);

void ProgressView::Describe(Fields& fields) {
    fields("slider", slider);
    fields("duration", duration);
    fields("ease", ease);
}

void ProgressView::Initialize(float value) const {
    slider->SetValue(value >= 1.0F ? value - 1.0F : value);
}

// With 1.3 and the default duration, the bar runs up until 0.5 s, drops to 0 at once, and from
// 0.65 s climbs to 0.3. Below 1 only the first step exists.
Tween ProgressView::SetValue(float value) {
    Sequence steps(*this);
    steps.Append(slider->TweenTo(value, duration).SetEase(ease));
    if (value >= 1.0F) {
        steps.Append(slider->TweenTo(0.0F, 0s))
            .Insert(duration * value, slider->TweenTo(value - 1.0F, duration).SetEase(ease));
    }
    return steps;
}

}  // namespace hollyfen::Dialogs
