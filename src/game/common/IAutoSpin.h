#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// What the rules may know of the main machine's spin button, which registers itself.
class IAutoSpin : public virtual IGameManager {
public:
    virtual bool AutoSpin() const = 0;
};

}  // namespace hollyfen
