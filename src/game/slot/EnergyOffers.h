#pragma once

#include <functional>

namespace hollyfen {

/// The offers that may stand in for the out-of-energy window. The feature that makes one registers it from its own
/// files, with an entry at namespace scope.
class EnergyOffers {
public:
    class Entry {
    public:
        /// `tryOffer` answers whether it has opened its offer.
        explicit Entry(std::function<bool()> tryOffer);
    };

    EnergyOffers() = delete;

    /// Whether a registered offer has been opened, in which case the window is not.
    static bool TryOffer();
};

}  // namespace hollyfen
