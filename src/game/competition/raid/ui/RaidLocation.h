#pragma once

#include <vector>

#include "core/async/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class RaidItem;

/// The place that a raid searches: some props, and the spots to pick from. It serves one raid.
class RaidLocation final : public Component {
public:
    /// The step between the pops of a row of icons.
    static constexpr Seconds IconInterval = 0.2s;

    void Describe(Fields& fields) override;

    /// Shows some of the props, never all, and hides the spots.
    void Initialize();
    /// Pops the spots in, one after another.
    Tween ShowIcons();
    void SetPicksEnabled(bool isEnabled) { _picksEnabled = isEnabled; }

    Event<Weak<RaidItem>> onItemSelected;

private:
    void RaidItemClicked(const Weak<RaidItem>& item) const;

    std::vector<Ref<Node>> items;
    std::vector<Ref<RaidItem>> raidItems;
    bool _picksEnabled = false;
};

}  // namespace hollyfen
