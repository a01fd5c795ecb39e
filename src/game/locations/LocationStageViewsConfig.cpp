/*
 * Binds the stage views to their configuration fields and shortens prices for display.
 */
#include "game/locations/LocationStageViewsConfig.h"

namespace hollyfen {

void LocationStageViewsConfig::ItemView::Describe(Fields& fields) {
    fields("text", text);
    fields("icon", icon);
}

void LocationStageViewsConfig::StageView::Describe(Fields& fields) {
    fields("button", button);
    fields("status", status);
}

void LocationStageViewsConfig::Describe(Fields& fields) {
    fields("stages", stages);
}

std::string GetPriceValue(const BigInteger& price) {
    constexpr int Million = 1'000'000;
    constexpr int Thousand = 1'000;
    // Millions are tested first, or they would come out in thousands: 2,750,000 gives "2M",
    // 999,999 gives "999K" and 950 stays "950".
    if (price >= Million) {
        return (price / Million).ToString() + "M";
    }
    return price >= Thousand ? (price / Thousand).ToString() + "K" : price.ToString();
}

}  // namespace hollyfen
