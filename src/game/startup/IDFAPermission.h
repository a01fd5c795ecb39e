#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// Asks an iPhone's owner whether the game may track them.
class IDFAPermission final : public IGameManager {
public:
    /// Runs `callBack` once there is an answer, which is announced unless tracking was allowed already.
    static void CheckIdfaPermission(const Action& callBack);
};

}  // namespace hollyfen
