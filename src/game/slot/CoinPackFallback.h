#pragma once

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

struct InappShopConfig;
struct OutOfMoneyConfig;

/// Coin packs are paid by the window that sells them. This pays one whose purchase completes with that window gone, as
/// when the game was closed at the till.
class CoinPackFallback final : public IGameManager {
public:
    CoinPackFallback(const OutOfMoneyConfig& pack, const InappShopConfig& shop);
};

}  // namespace hollyfen
