#pragma once

#include <string>
#include <vector>

#include "core/Ambient.h"
#include "core/async/Event.h"

namespace hollyfen {

/// What one showing of an ad has earned.
struct AdRevenue {
    double amount = 0;
    std::string currency = "USD";
    int impressions = 1;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The service that supplies rewarded videos. Its events come on the main thread, never inside the call that asks.
class IRewardedAds {
public:
    static IRewardedAds& Current() { return Ambient<IRewardedAds>::Get(); }

    virtual ~IRewardedAds() = default;

    /// The listed devices are shown test ads.
    virtual void Initialize(const std::string& sdkKey, const std::vector<std::string>& testDevices) = 0;
    virtual void Load(const std::string& adUnit) = 0;
    virtual bool IsReady(const std::string& adUnit) const = 0;
    virtual void Show(const std::string& adUnit) = 0;

    Event<> onInitialized;
    Event<> onLoaded;
    Event<> onLoadFailed;
    Event<> onDisplayed;
    Event<> onDisplayFailed;
    /// With the ad unit. It comes before `onHidden`, and only for a video watched to its end.
    Event<std::string> onRewardReceived;
    Event<> onHidden;
    Event<AdRevenue> onRevenuePaid;
};

}  // namespace hollyfen
