/*
 * Holds events back until the dependency check has answered Available: the callback in Initialize
 * sets the flag that CustomEvent tests. Events that come earlier, or after any other status, are
 * dropped rather than queued.
 */
#include "game/server/analytics/FirebaseAnalyticSystem.h"

#include "core/Log.h"
#include "core/records/EnumNames.h"

namespace hollyfen {

void FirebaseAnalyticSystem::Initialize() {
    using Status = IMobileAnalytics::DependencyStatus;
    IMobileAnalytics::Current().CheckAndFixDependencies(Guarded(*this, [this](Status status) {
        _isInitialized = status == Status::Available;
        if (!_isInitialized) {
            Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
        }
    }));
}

void FirebaseAnalyticSystem::CustomEvent(const std::string& eventName, const EventParams& params) {
    if (!_isInitialized) {
        return;
    }
    if (const TypedParams typed = KeepTypes(params); !typed.empty()) {
        IMobileAnalytics::Current().LogEvent(eventName, typed);
    }
}

}  // namespace hollyfen
