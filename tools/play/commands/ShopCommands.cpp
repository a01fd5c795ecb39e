/*
 * Puts the shop into states that otherwise take a purchase or an offer's start, and tells whether
 * the player counts as a payer. The two commands that change something go through the shop's
 * managers, fail with an error when the name or pack does not fit, and then step the session.
 */
#include <algorithm>

#include "game/shop/PlayerMetaProgress.h"
#include "game/shop/TempPacksManager.h"
#include "game/shop/WeeklyOfferManager.h"
#include "play/PlayCommand.h"
#include "play/PlaySession.h"

namespace hollyfen {
namespace {

void StartPack(PlaySession& session, PlayArguments& arguments) {
    if (!GetManager<TempPacksManager>().ActivatePack(arguments.Word(), true)) {
        throw Error("that pack already runs, or is not configured");
    }
    session.Step();
}

/// Records a bought step of a weekly offer, as its window does after a payment.
void BuyOfferStep(PlaySession& session, PlayArguments& arguments) {
    auto& offers = GetManager<WeeklyOfferManager>();
    const std::string name = arguments.Word();
    const auto found = std::ranges::find(offers.Offers(), name, [](const auto& offer) { return offer->name; });
    if (found == offers.Offers().end()) {
        throw Error("there is no such weekly offer");
    }
    (*found)->counter = std::min((*found)->counter + 1, (*found)->maxCounter);
    // The counter stops at its maximum: at 3 of 3 another call leaves 3. The manager is told of
    // the offer in that case too.
    offers.UpdateOffer(**found);
    session.Step();
}

std::string GetPayer(PlaySession& /*session*/, PlayArguments& /*arguments*/) {
    return GetManager<PlayerMetaProgress>().IsPayer() ? "true" : "false";
}

const PlayCommands commands{
    {"buy-offer-step", "NAME", "records the next bought step of a weekly offer", BuyOfferStep},
    {"get payer", "", "whether the player has ever bought anything", {}, GetPayer},
    {"start-pack", "ID", "starts a temporary pack and opens its window", StartPack},
};

}  // namespace
}  // namespace hollyfen
