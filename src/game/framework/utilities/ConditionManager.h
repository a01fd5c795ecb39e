#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// The registry's place for unlock conditions. No feature keeps any there.
class ConditionManager final : public IGameManager {};

}  // namespace hollyfen
