/*
 * Joins a weekly offer to its configured settings by name, picks the step that the offer's
 * `counter` points at, and credits that step's rewards to the wallet. The constructor registers a
 * fallback grant with the store for the starter pack and for every configured party offer, and
 * these run the same two granting methods that are public. Both methods raise `counter` before
 * they credit anything, and ask for a save only once the wallet has changed.
 */
#include "game/shop/WeeklyOfferPurchases.h"

#include <algorithm>
#include <charconv>

#include "core/Log.h"
#include "game/common/FeatureGrants.h"
#include "game/common/SaveSignals.h"
#include "game/common/ShopSignals.h"
#include "game/common/TavelWallet.h"
#include "game/framework/Signals.h"
#include "game/shop/WeeklyOfferManager.h"
#include "platform/store/Store.h"

namespace hollyfen {
namespace {

/// A reward written as text. One that holds no whole number pays nothing.
int RewardOf(const std::string& text) {
    int value = 0;
    // `from_chars` stops at the first character that does not fit, so the end is compared too:
    // "250" gives 250, while "12a" would otherwise pass as 12. A number too large for an int is
    // reported as an error and also pays 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Error("[PartyForThreeConfig] The reward \"{}\" is not a whole number", text);
        return 0;
    }
    return value;
}

}  // namespace

WeeklyOfferPurchases::WeeklyOfferPurchases(PartyForThreeConfig config) : _config(std::move(config)) {
    Store& store = Store::Current();
    store.FallbackGrants(std::string(StarterPackProductId)).Add(*this, [this] { GrantStarterPack(); });
    for (const PartyForThreeConfig::Offer& offer : _config.offers) {
        // The alias is copied and the offer looked up when the grant runs, so the step is paid on
        // the object that the manager holds at that moment. An offer it no longer lists comes back
        // null, which `PayPartyStep` answers with an empty action.
        store.FallbackGrants(offer.productId).Add(*this, [this, alias = offer.alias] {
            if (const Action showChest = PayPartyStep(FindWeeklyOffer(alias))) {
                showChest();
            }
        });
    }
}

const PartyForThreeConfig::Offer* WeeklyOfferPurchases::FindOffer(std::string_view alias) const {
    const auto found = std::ranges::find(_config.offers, alias, &PartyForThreeConfig::Offer::alias);
    return found == _config.offers.end() ? nullptr : &*found;
}

// The order is that of the config's items, not of the offer's own list: items a, b, c with an
// offer listing c, a give a, c. Ids without an item are skipped. The pointers lead into `_config`,
// so they must not outlive this object.
std::vector<const PartyForThreeConfig::Item*> WeeklyOfferPurchases::StepsOf(
    const PartyForThreeConfig::Offer& offer) const {
    std::vector<const PartyForThreeConfig::Item*> steps;
    for (const PartyForThreeConfig::Item& item : _config.items) {
        if (std::ranges::find(offer.offers, item.id) != offer.offers.end()) {
            steps.push_back(&item);
        }
    }
    return steps;
}

std::shared_ptr<WeeklyOffer> WeeklyOfferPurchases::FindWeeklyOffer(std::string_view name) const {
    const auto& offers = GetManager<WeeklyOfferManager>().Offers();
    const auto found = std::ranges::find(offers, name, &WeeklyOffer::name);
    return found == offers.end() ? nullptr : *found;
}

bool WeeklyOfferPurchases::GrantStarterPack() const {
    const auto offer = FindWeeklyOffer(WeeklyOfferManager::StarterPackOfferName);
    // Tested before anything changes, so a refused grant leaves both the counter and the wallet as
    // they were.
    if (!offer || !offer->ShouldShow()) {
        return false;
    }
    ++offer->counter;
    auto& wallet = GetManager<TavelWallet>();
    wallet.Increase(TavelCurrencyType::Money, StarterPackMoney);
    wallet.Increase(TavelCurrencyType::Energy, StarterPackEnergy);
    // Built for the signal alone, which carries amounts as text; the wallet was credited from the
    // constants.
    PartyForThreeConfig::Item item;
    item.moneyReward = std::to_string(StarterPackMoney);
    item.energyReward = std::to_string(StarterPackEnergy);
    Signals::Fire(StarterPackPurchasedSignal{offer, item});
    Signals::Fire<SaveGameSignal>();
    return true;
}

Action WeeklyOfferPurchases::PayPartyStep(const std::shared_ptr<WeeklyOffer>& offer, Action onShown) const {
    const PartyForThreeConfig::Offer* settings = offer ? FindOffer(offer->name) : nullptr;
    if (settings == nullptr) {
        return {};
    }
    const auto steps = StepsOf(*settings);
    // The smaller limit wins: with a `maxCounter` of 3 but two steps found, a counter of 2 is
    // refused, which keeps the index below inside the list.
    if (offer->counter < 0 || offer->counter >= std::min(offer->maxCounter, static_cast<int>(steps.size()))) {
        return {};
    }
    // Taken before the counter rises: a counter of 0 pays the first step and is left at 1.
    const PartyForThreeConfig::Item& step = *steps[offer->counter];
    ++offer->counter;
    // The manager reads the raised counter, so this must follow the increment.
    GetManager<WeeklyOfferManager>().UpdateOffer(*offer);
    Signals::Fire(ApplyPartyOfThreeReward{{}, offer});
    auto& wallet = GetManager<TavelWallet>();
    // A negative amount is raised to 0, so a step can't take money away.
    wallet.Increase(TavelCurrencyType::Money, std::max(RewardOf(step.moneyReward), 0));
    wallet.Increase(TavelCurrencyType::Energy, std::max(RewardOf(step.energyReward), 0));
    Action showChest = GetManager<ChestGrants>().OpenChest(RewardOf(step.chestReward), 1, std::move(onShown), true);
    Signals::Fire<SaveGameSignal>();
    return showChest;
}

}  // namespace hollyfen
