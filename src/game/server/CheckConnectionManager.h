#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Tells the features that need the network whether the device has one, and tells the player when it has not.
class CheckConnectionManager final : public IGameManager {
public:
    CheckConnectionManager();

    /// Whether the device is online. If not, and `shopPopupIfNeeded` is set, the connection-lost window opens.
    bool CheckConnection(bool shopPopupIfNeeded) const;
};

}  // namespace hollyfen
