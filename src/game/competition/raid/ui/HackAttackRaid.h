#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// The hack attack's raid on another player, which takes the slot machine's place while it plays.
class HackAttackRaid final : public Component {
public:
    /// Without a raid scene it pays nothing, and hands the screen back at once.
    void StartRaid(int multiplier, Action onRaidCompleted);
};

}  // namespace hollyfen
