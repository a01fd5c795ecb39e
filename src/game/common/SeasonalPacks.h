#pragma once

#include <functional>

namespace hollyfen {

/// The seasonal packs, which may stand in for the out-of-coins or the out-of-energy window, and hold the other packs
/// back while they run. The feature that makes one registers it from its own files, with an entry at namespace scope;
/// whoever would open such a window, or start a pack, asks here first.
class SeasonalPacks {
public:
    enum class Shortfall { Coins, Energy };

    class Entry {
    public:
        /// `tryOffer` answers whether it has opened its pack in place of the window for that shortfall, `isActive`
        /// whether its pack runs now.
        Entry(std::function<bool(Shortfall)> tryOffer, std::function<bool()> isActive);
    };

    SeasonalPacks() = delete;

    /// Whether a registered pack has been opened, in which case the window is not.
    static bool TryOffer(Shortfall shortfall);
    /// Whether a seasonal pack runs, in which case no other pack starts.
    static bool IsPackActive();
};

}  // namespace hollyfen
