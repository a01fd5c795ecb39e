#pragma once

#include <string>
#include <string_view>

#include "game/framework/ManagersHolder.h"
#include "game/server/analytics/AnalyticsManager.h"

namespace hollyfen {

struct InAppPurchasedSignal;

/// The one place where the game's signals become analytics events.
class SignalAnalytics final : public IGameManager {
public:
    /// The hub must last as long as this listens.
    explicit SignalAnalytics(const AnalyticsManager& hub);

    /// "com.example.FooMediationAdapter" gives "foo_ad_watched".
    static std::string AdWatchedEventName(std::string_view source);

private:
    using Systems = AnalyticsManager::Systems;

    /// Sends the event for every such signal, with the parameters that `describe` takes from it.
    template <class Signal, class Describe>
    void Report(const char* eventName, const Systems& systems, Describe describe);
    template <class Signal>
    void Report(const char* eventName, const Systems& systems);

    void FollowTutorial();
    void FollowLocations();
    void FollowCardGame();
    void FollowVipClub();
    void FollowCompetitions();
    void FollowProfile();
    void FollowRevenue();
    void OnPurchased(const InAppPurchasedSignal& signal) const;

    const AnalyticsManager& _hub;
};

}  // namespace hollyfen
