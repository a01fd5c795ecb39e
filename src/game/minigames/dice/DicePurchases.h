#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

struct DiceGameConfig;

/// Turns the duel's two products into stored credits, which the window spends.
class DicePurchases final : public IGameManager {
public:
    explicit DicePurchases(const DiceGameConfig& config);
};

}  // namespace hollyfen
