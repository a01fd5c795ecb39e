/*
 * Sets up a raid scene and passes on the touches of its spots. Initialize must run before
 * ShowIcons, since it hides the spots at scale zero and subscribes to them; touches are dropped
 * while _picksEnabled is false.
 */
#include "game/competition/raid/ui/RaidLocation.h"

#include "core/math/Random.h"
#include "game/competition/raid/ui/RaidItem.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr float SpotScale = 10.0F;

}  // namespace

HOLLYFEN_COMPONENT(RaidLocation);

void RaidLocation::Describe(Fields& fields) {
    fields("items", items);
    fields("raidItems", raidItems);
}

void RaidLocation::Initialize() {
    Random::Shuffle(items);
    // The upper bound is left out, so of 5 props 0 to 4 are shown, and the shuffle decides which.
    int shown = Random::Range(0, static_cast<int>(items.size()));
    for (const auto& prop : items) {
        prop->SetActive(shown-- > 0);
    }
    for (const auto& spot : raidItems) {
        spot->GetNode().SetScale(0.0F);
        spot->onItemClick.Add(*this, &RaidLocation::RaidItemClicked);
    }
}

Tween RaidLocation::ShowIcons() {
    Sequence icons(*this);
    for (const auto& spot : raidItems) {
        // Spots rest at a scale of 10, not 1, so the peak is multiplied to match. Each pop starts
        // one IconInterval after the last, whether or not that one has finished.
        icons.AppendCallback([spot] { PopScale(*spot, SpotScale * PopPeak, 0.4s, 0.2s, SpotScale); });
        icons.AppendInterval(IconInterval);
    }
    return icons;
}

void RaidLocation::RaidItemClicked(const Weak<RaidItem>& item) const {
    if (_picksEnabled) {
        onItemSelected.Raise(item);
    }
}

}  // namespace hollyfen
