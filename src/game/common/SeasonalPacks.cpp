/*
 * Collects the registered packs in one list, which both questions walk until a pack answers true.
 * With no pack registered, both answer false.
 */
#include "game/common/SeasonalPacks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace hollyfen {
namespace {

struct Registered {
    std::function<bool(SeasonalPacks::Shortfall)> tryOffer;
    std::function<bool()> isActive;
};

std::vector<Registered>& Packs() {
    static std::vector<Registered> packs;
    return packs;
}

}  // namespace

SeasonalPacks::Entry::Entry(std::function<bool(Shortfall)> tryOffer, std::function<bool()> isActive) {
    Packs().push_back({std::move(tryOffer), std::move(isActive)});
}

bool SeasonalPacks::TryOffer(Shortfall shortfall) {
    // Asking may open a window, so stopping at the first true matters: the packs after it are not
    // asked, and no second one opens.
    return std::ranges::any_of(Packs(), [shortfall](const Registered& pack) { return pack.tryOffer(shortfall); });
}

bool SeasonalPacks::IsPackActive() {
    return std::ranges::any_of(Packs(), [](const Registered& pack) { return pack.isActive(); });
}

}  // namespace hollyfen
