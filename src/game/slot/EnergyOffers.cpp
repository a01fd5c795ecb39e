/*
 * Keeps one process-wide list of callbacks and asks them in the order they registered; the first
 * that answers true ends the search.
 */
#include "game/slot/EnergyOffers.h"

#include <utility>
#include <vector>

namespace hollyfen {
namespace {

std::vector<std::function<bool()>>& Offers() {
    // A function-local static exists before its first use, whichever source file registers first.
    static std::vector<std::function<bool()>> offers;
    return offers;
}

}  // namespace

EnergyOffers::Entry::Entry(std::function<bool()> tryOffer) {
    Offers().push_back(std::move(tryOffer));
}

bool EnergyOffers::TryOffer() {
    for (const auto& tryOffer : Offers()) {
        if (tryOffer()) {
            return true;
        }
    }
    return false;
}

}  // namespace hollyfen
