/*
 * Passes events, purchases and ad revenue to the attribution service, replacing each event name by
 * its token from a map given at construction. `Initialize` has to run before custom events, which
 * are otherwise dropped with a log line.
 */
#include "game/server/analytics/AdjustAnalyticSystem.h"

#include <utility>

#include "core/Log.h"
#include "platform/Device.h"

namespace hollyfen {

AdjustAnalyticSystem::AdjustAnalyticSystem(std::string appToken, std::map<std::string, std::string> eventTokens)
    : AnalyticSystem(AnalyticSystemName::Adjust),
      _appToken(std::move(appToken)),
      _eventTokens(std::move(eventTokens)) {}

void AdjustAnalyticSystem::Initialize() {
    Log::Info("Adjust: INIT-1");
    // Debug builds report to the sandbox. The log function captures nothing, so it does not depend
    // on this object's life.
    IAttribution::Current().Start({.appToken = _appToken,
                                   .isSandbox = Device::Current().isDebugBuild,
                                   .log = [](std::string_view message) { Log::Info("[Adjust]{}", message); }});
    _isInitialized = true;
    Log::Info("Adjust: INIT-2");
}

void AdjustAnalyticSystem::CustomEvent(const std::string& eventName, const EventParams& params) {
    if (!_isInitialized) {
        Log::Info("Adjust: not initialized");
        return;
    }
    Log::Info("Adjust: {}", eventName);
    // Parameters go out as text, so floats and truth values pass here, unlike in `KeepTypes`.
    IAttribution::Current().TrackEvent({.token = TokenOf(eventName), .callbackParams = AsTexts(params)});
}

void AdjustAnalyticSystem::PurchaseEvent(const Payment& payment) {
    IAttribution::Current().TrackEvent({.token = TokenOf("purchase"), .payment = payment});
}

void AdjustAnalyticSystem::InitAd() {
    const AdRevenue sample{
        .amount = 1, .impressions = 10, .network = "network", .unit = "unit", .placement = "placement"};
    const TextParams params{{"key", "value"}};
    IAttribution::Current().TrackAdRevenue({sample, params, params});
}

// A name without a token is logged and yields the text `error`, which the callers still send as
// the token. A new event therefore needs an entry in the map, as `purchase` does.
std::string AdjustAnalyticSystem::TokenOf(const std::string& eventName) const {
    const auto found = _eventTokens.find(eventName);
    if (found == _eventTokens.end()) {
        Log::Error("Couldn't find map for {}", eventName);
        return "error";
    }
    return found->second;
}

}  // namespace hollyfen
