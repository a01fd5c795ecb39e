/*
 * Gives the location menus a logged configuration lookup and one way to move to a location by
 * firing signals.
 */
#include "game/locations/ui/map/LocationMenus.h"

#include "core/Log.h"
#include "game/common/LocationSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"

namespace hollyfen::LocationMenus {

std::optional<LocationsMenuConfig> ReadConfig(std::string_view name) {
    auto config = GetManager<ConfigManager>().TryGetConfig<LocationsMenuConfig>(name);
    if (!config) {
        Log::Error("Unable to find locationsConfig config!");
    }
    // An empty result is passed on, so the caller must check it before use.
    return config;
}

void GoTo(int locationIndex) {
    Signals::Fire(SwitchLocationSignal{locationIndex});
    Signals::Fire(SwitchUIContainerSignal{ContainerType::Location, true});
}

}  // namespace hollyfen::LocationMenus
