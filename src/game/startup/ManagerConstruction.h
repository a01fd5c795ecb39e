#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"

namespace hollyfen {

class AnalyticsManager;

/// The steps of the start-up that make the game's state: the save, and every manager from its configuration and its
/// saved record. They run in the order declared, with the configuration manager registered before the first.
class ManagerConstruction final : public Owner {
public:
    static constexpr const char* WalletOnServerKey = "WalletCreated";

    /// Registers the save system, with saving off, and the wallet and the data storage that it has loaded.
    Task<> LoadSave();

    /// The managers that exist before the locations' bundles are fetched, and those that come after.
    void CreateFirstManagers();
    void CreateRemainingManagers();

    void ClearAllAndAddSaveables();

    /// Settles the wallet and lets the managers catch up on the time that the game was closed.
    Task<> TryGetWalletFromServer();

    /// The configurations for lack of which managers have not been built.
    const std::vector<std::string>& MissingConfigs() const { return _missingConfigs; }

    /// Raised with the loading bar's percentage.
    Event<int> onProgress;
    /// Raised where the order calls for the objects that outlive scenes.
    Event<> onServicesNeeded;
    Event<> onNotificationsReady;

private:
    template <class T>
    auto Required(std::string_view configName, auto... tags);
    void InitManagers(bool setDefault);

    std::shared_ptr<AnalyticsManager> _analyticsManager;
    std::vector<std::string> _missingConfigs;
};

}  // namespace hollyfen
