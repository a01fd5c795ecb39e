#pragma once

#include <string_view>

#include "game/framework/ManagersHolder.h"

namespace hollyfen {

/// A seasonal pack that is switched off. It registers its answers in `SeasonalPacks`, where those who would give way
/// to it still ask.
class AutumnPackManager final : public IGameManager {
public:
    static constexpr std::string_view PackName = "PayerPackAutumn";
    static constexpr std::string_view PackPurchaseId = "com.velkor.hollyfen.joyfulautumn";

    /// True would mean that the pack was offered in place of an out-of-coins or out-of-energy window.
    static bool TryStartAutumnPack() { return false; }
    static bool IsPackActive() { return false; }
};

}  // namespace hollyfen
