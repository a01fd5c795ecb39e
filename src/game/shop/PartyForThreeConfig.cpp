/*
 * Hands the party-of-three steps and offers to a Fields visitor under text names. The two lists
 * are joined by number: an offer's own list holds item ids, not the items themselves.
 */
#include "game/shop/PartyForThreeConfig.h"

namespace hollyfen {

void PartyForThreeConfig::Item::Describe(Fields& fields) {
    fields("id", id);
    fields("moneyReward", moneyReward);
    fields("energyReward", energyReward);
    fields("chestReward", chestReward);
    fields("isInApp", isInApp);
}

void PartyForThreeConfig::Offer::Describe(Fields& fields) {
    fields("productId", productId);
    fields("alias", alias);
    fields("windowAlias", windowAlias);
    fields("buttonAlias", buttonAlias);
    fields("offers", offers);
}

void PartyForThreeConfig::Describe(Fields& fields) {
    fields("items", items);
    fields("offers", offers);
}

}  // namespace hollyfen
