/*
 * Turns events into metric records for the game server. Initialize takes the communication object
 * from the NakamaServer manager, so that manager has to be there first; without it, events are
 * dropped. Purchases go through CustomEvent too, and so get the same check and the same extra
 * fields.
 */
#include "game/server/analytics/NakamaAnalyticsSystem.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "core/wire/MetricData.h"
#include "game/server/NakamaServer.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

const char* PlatformName() {
    switch (Device::Current().platform) {
        case DevicePlatform::Android:
            return "android";
        case DevicePlatform::IPhone:
            return "ios";
        case DevicePlatform::Desktop:
            break;
    }
    // Desktop leaves the switch by its break, and so would a value outside the enum.
    return "editor";
}

}  // namespace

void NakamaAnalyticsSystem::Initialize() {
    Log::Info("[NakamaAnalyticsSystem] Initialize!");
    if (const auto* server = ManagersHolder::TryGetManager<NakamaServer>()) {
        _communication = server->Communication();
    } else {
        Log::Info("[NakamaAnalyticsSystem] Unable to get NakamaServer");
    }
}

void NakamaAnalyticsSystem::CustomEvent(const std::string& eventName, const EventParams& params) {
    if (!_communication) {
        return;
    }
    const TextParams texts = AsTexts(params);
    Json data = Json::Object(texts.begin(), texts.end());
    // These two join the event's own parameters in one flat object, so an event should not use the
    // names itself.
    data.Set("platform", PlatformName());
    data.Set("originalDate", Clock::Now().ToString());
    _communication->SendRequest(ServerCommand::SaveMetrics, MetricData{eventName, data.ToString()});
}

void NakamaAnalyticsSystem::PurchaseEvent(const Payment& payment) {
    CustomEvent("purchaseEvent", {{"transactionId", payment.transactionId},
                                  {"inAppName", payment.productId},
                                  {"inAppPrice", payment.price},
                                  {"inAppCurrencyISOCode", payment.currencyCode}});
}

void NakamaAnalyticsSystem::EndSessionEvent() {
    Log::Info("[NakamaAnalyticsSystem] EndSessionEvent!");
}

}  // namespace hollyfen
