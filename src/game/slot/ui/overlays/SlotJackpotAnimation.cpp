/*
 * Flies gold icons to the jackpot bar and adds the gold to the wallet as they arrive, then counts
 * in what the icons did not cover. The caller's callback is not used.
 */
#include "game/slot/ui/overlays/SlotJackpotAnimation.h"

#include "game/common/TavelWallet.h"
#include "game/framework/ui/CountUp.h"
#include "game/slot/ui/counters/JackpotProgressBar.h"

namespace hollyfen {
namespace {

constexpr Seconds RestCountTime = 0.2s;

}  // namespace

HOLLYFEN_COMPONENT(SlotJackpotAnimation);

void SlotJackpotAnimation::Describe(Fields& fields) {
    IconFlightAnimation::Describe(fields);
    fields("progressBar", progressBar);
}

Task<> SlotJackpotAnimation::Animate(Parameters parameters, Action /*addRewardCallback*/) {
    const auto credit = [](const BigInteger& gold) {
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Gold, gold);
    };
    // The bar's sorting is overridden until the last gold is counted, not just during the flight.
    LiftProgressBar(true);
    // FlyIcons returns the part that no icon stood for: with 30 gold and 8 icons, 22 remain to be
    // counted.
    if (const BigInteger rest = co_await FlyIcons(parameters.amount, [credit] { credit(1); }); rest > 0) {
        co_await CountInSteps(*this, rest, RestCountTime, credit);
    }
    LiftProgressBar(false);
}

void SlotJackpotAnimation::LiftProgressBar(bool lifted) const {
    // The bar is optional, and the gold is credited without it too.
    if (progressBar) {
        progressBar->OverrideSorting(lifted);
    }
}

}  // namespace hollyfen
