/*
 * Shows one of two labels with the signed amount, then undoes the move and the fade so that the
 * next call starts from the same state.
 */
#include "game/framework/ui/motion/ProgressTextAnimation.h"

#include <fmt/core.h>

#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(ProgressTextAnimation);

void ProgressTextAnimation::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup);
    fields("increaseText", increaseText);
    fields("decreaseText", decreaseText);
    fields("offset", offset);
}

Task<> ProgressTextAnimation::Animate(int amount) const {
    constexpr Seconds Drift = 1s;
    if (amount == 0) {
        co_return;
    }
    Label& label = amount > 0 ? *increaseText : *decreaseText;
    // The amount is widened before it is negated, since the lowest int has no positive
    // counterpart; -5 becomes "-" and the text for 5.
    label.SetText(amount > 0 ? FormatGain(amount) : "-" + FormatInFull(-BigInteger(amount)));
    label.SetActive(true);
    const Vec2 home = label.GetNode().LocalPosition();
    co_await Sequence(*this)
        .Append(Tween::MoveLocal(label, amount > 0 ? home - offset : home + offset, Drift))
        .Join(Tween::Fade(*canvasGroup, 0.0F, Drift));
    label.SetActive(false);
    // The next run takes its start from the node, so without this the label would begin further
    // off each time.
    label.GetNode().SetLocalPosition(home);
    canvasGroup->SetAlpha(1.0F);
}

}  // namespace hollyfen
