/*
 * Compares the installed version with the one the server publishes, and keeps the link to the
 * newer one.
 */
#include "game/server/ApplicationUpdatesManager.h"

#include "core/Log.h"
#include "core/text/Strings.h"
#include "game/framework/utilities/StringExtensions.h"
#include "game/server/VersionProvider.h"
#include "platform/Device.h"

namespace hollyfen {

std::string ApplicationUpdatesManager::Version() {
    return ReplaceAll(ReplaceAll(Device::Current().appVersion, ",", "."), " ", "");
}

Task<bool> ApplicationUpdatesManager::CheckForUpdate() {
    try {
        const auto settings = co_await VersionProvider::GetAndroidSettings();
        // Stored before the comparison, so the link is set even when no update is due. Missing
        // settings empty it; a thrown error leaves the previous link.
        _updateLink = settings ? settings->updateLink : std::string();
        // Versions are decimal numbers, so 1.9 is above 1.10.
        co_return settings&& ToFloat(Device::Current().appVersion) < settings->productionVersion;
    } catch (const Error& error) {
        Log::Warning("[ApplicationUpdatesManager] The version could not be checked: {}", error.what());
    }
    co_return false;
}

}  // namespace hollyfen
