#pragma once

#include "core/async/Owner.h"

namespace hollyfen {

/// Follows, on the current bus, what would make a player wait.
class Activity final : public Owner {
public:
    Activity();

    bool IsIdle() const;

private:
    bool _spinning = false;
    bool _animating = false;
    bool _buttonsLocked = false;
    bool _mainLocked = false;
};

}  // namespace hollyfen
