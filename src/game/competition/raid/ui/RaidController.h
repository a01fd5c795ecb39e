#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace hollyfen {

/// The raid on a preset opponent, which takes the slot machine's place while it plays.
class RaidController final : public Component {
public:
    /// Without a raid scene it pays nothing, and hands the screen back at once.
    void StartRaid(int multiplier, Action onRaidCompleted, bool halloween,
                   std::function<void(bool rewarded)> halloweenRaidCompleted);
};

}  // namespace hollyfen
