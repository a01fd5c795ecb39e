/*
 * Awaits the skeleton's "open" animation and only then runs the caller's action, which may be left
 * empty.
 */
#include "game/framework/ui/motion/PresentAnimation.h"

#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(PresentAnimation);

void PresentAnimation::Describe(Fields& fields) {
    fields("presentAnim", presentAnim);
}

Task<> PresentAnimation::Animate(Action opened) const {
    co_await presentAnim->Play("open");
    RunIfSet(opened);
}

}  // namespace hollyfen
