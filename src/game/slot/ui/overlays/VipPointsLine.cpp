/*
 * Readies the VIP points line and tells the overlay whether to pop it in, as
 * SlotMoneyAnimation::Present does.
 */
#include "game/slot/ui/overlays/VipPointsLine.h"

#include "engine/ui/Label.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "platform/translation/Translation.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(VipPointsLine);

void VipPointsLine::Describe(Fields& fields) {
    fields("vipText", vipText);
}

bool VipPointsLine::Prepare(std::optional<int> points) const {
    const bool shown = points && GetManager<VipProgress>().IsUnlocked();
    // The text is set even when the line stays hidden; missing points count as 0.
    vipText->SetText(FormatGain(points.value_or(0)));
    GetNode().SetScale(0.0F);
    SetActive(shown);
    return shown;
}

}  // namespace hollyfen
