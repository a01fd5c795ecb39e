/*
 * Adds stars to a running total and plays the change as one sequence: the label counts up while an
 * image flashes and a node is punched. _currentValue is the total the label is heading for, so it
 * runs ahead of the text until the count ends.
 */
#include "game/collection/ui/DuplicateStarsView.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/CountUp.h"

namespace hollyfen {
namespace {

constexpr Seconds Duration = 0.5s;
constexpr Vec2 Punch{0.2F, 0.2F};
constexpr float PunchElasticity = 0.01F;
constexpr float FlashAlpha = 0.1F;

}  // namespace

HOLLYFEN_COMPONENT(DuplicateStarsView);

void DuplicateStarsView::Describe(Fields& fields) {
    fields("amountText", amountText);
    fields("startTransform", startTransform);
    fields("fxStartImage", fxStartImage);
}

void DuplicateStarsView::AddStars(int delta) {
    if (delta == 0) {
        return;
    }
    // Cards turn faster than the number counts.
    _animation.Complete();
    const auto show = [this](const BigInteger& stars) { amountText->SetText(stars.ToString()); };
    // The fades take 0.25 s each, one after the other, and both inserts run beside them from the
    // start for the full 0.5 s. A total of 3 and a delta of 2 count from 3 to 5.
    _animation = Sequence(*this)
                     .Append(Tween::Fade(*fxStartImage, FlashAlpha, Duration / 2))
                     .Append(Tween::Fade(*fxStartImage, 0.0F, Duration / 2))
                     .Insert(0s, Tween::PunchScale(*startTransform, Punch, Duration, 0, PunchElasticity))
                     .Insert(0s, CountUp(*this, _currentValue, _currentValue + delta, Duration, show));
    // Raised at once and not when the sequence ends, so that a call in between counts on from the
    // right number.
    _currentValue += delta;
}

}  // namespace hollyfen
