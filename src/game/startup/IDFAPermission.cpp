/*
 * Asks for tracking permission unless it is already granted, logs the result and announces the
 * answer by signal. The callback runs on every path, so start-up goes on after a refusal too.
 */
#include "game/startup/IDFAPermission.h"

#include <array>

#include "core/Log.h"
#include "game/common/StartupSignals.h"
#include "game/framework/Signals.h"
#include "platform/Device.h"

namespace hollyfen {
namespace {

const char* NameOf(TrackingStatus status) {
    // The order must match the numeric values of TrackingStatus: value 3 reads AUTHORIZED. A value
    // beyond the list makes at() throw.
    constexpr std::array Names{"NOT_DETERMINED", "RESTRICTED", "DENIED", "AUTHORIZED"};
    return Names.at(static_cast<std::size_t>(status));
}

}  // namespace

void IDFAPermission::CheckIdfaPermission(const Action& callBack) {
    Device& device = Device::Current();
    Log::Info("Current authorization status: {}", NameOf(device.trackingStatus));
    if (device.trackingStatus != TrackingStatus::Authorized) {
        const TrackingStatus answer = device.RequestTracking();
        Log::Info("AuthorizationStatus: {}", NameOf(answer));
        Signals::Fire(IdfaTrackingPlayerDecisionSignal{answer == TrackingStatus::Authorized});
        Log::Info("IDFA: {}", device.advertisingIdentifier);
    }
    RunIfSet(callBack);
}

}  // namespace hollyfen
