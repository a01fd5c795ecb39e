#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/async/Owner.h"
#include "game/framework/ManagersHolder.h"
#include "game/shop/PartyForThreeConfig.h"

namespace hollyfen {

struct WeeklyOffer;

/// Pays the steps of the home screen's offers the moment they are bought: the counter rises, the rewards are credited
/// and a save is asked for, before any overlay shows them. A purchase that completes with its window gone is paid here
/// too, as when the game was closed at the till.
class WeeklyOfferPurchases final : public IGameManager {
public:
    static constexpr std::string_view StarterPackProductId = "com.velkor.hollyfen.starterpack";
    static constexpr int StarterPackMoney = 40000;
    static constexpr int StarterPackEnergy = 30;

    explicit WeeklyOfferPurchases(PartyForThreeConfig config);

    const PartyForThreeConfig& Config() const { return _config; }
    /// The settings of the party offer of that name, or none.
    const PartyForThreeConfig::Offer* FindOffer(std::string_view alias) const;
    /// The steps of an offer, in order.
    std::vector<const PartyForThreeConfig::Item*> StepsOf(const PartyForThreeConfig::Offer& offer) const;

    /// Counts the starter pack as bought and credits its coins and energy. False when it was bought already.
    bool GrantStarterPack() const;
    /// Pays the next step of a party offer, and gives the action that shows its chest and then runs `onShown`; the
    /// caller runs it once. Nothing happens, and none is given, when the offer has no step left.
    Action PayPartyStep(const std::shared_ptr<WeeklyOffer>& offer, Action onShown = {}) const;

private:
    std::shared_ptr<WeeklyOffer> FindWeeklyOffer(std::string_view name) const;

    PartyForThreeConfig _config;
};

}  // namespace hollyfen
