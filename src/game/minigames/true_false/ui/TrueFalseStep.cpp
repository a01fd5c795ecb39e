/*
 * Shows whether a reward step has been given by its icon's alpha and a checkmark.
 */
#include "game/minigames/true_false/ui/TrueFalseStep.h"

#include "engine/ui/Image.h"

namespace hollyfen {
namespace {

constexpr float CollectedAlpha = 0.5F;

}  // namespace

HOLLYFEN_COMPONENT(TrueFalseStep);

void TrueFalseStep::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("item", item);
    fields("checkmark", checkmark);
}

void TrueFalseStep::Init(bool isCollected) const {
    // Just the alpha changes, and both states are set in full, so Init may run again after a
    // payment.
    Color shade = item->GetColor();
    shade.a = isCollected ? CollectedAlpha : 1.0F;
    item->SetColor(shade);
    checkmark->GetNode().SetActive(isCollected);
}

}  // namespace hollyfen
