#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "core/savestream/SaveStream.h"
#include "game/collection/CardCollectionManager.h"
#include "game/collection/ChestRewardManager.h"
#include "game/common/TavelWallet.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PhotoManager.h"
#include "support/game/ShippedConfig.h"
#include "support/game/ViewTest.h"

namespace hollyfen {

/// For rules that pay rewards: an empty wallet, and a new game's locations, photos, collection and chests as shipped.
class ProgressTest : public ViewTest {
public:
    /// Gives the keys blank windows that only remember their arguments.
    void StubWindows(std::initializer_list<std::string_view> keys);
    /// Steps until the stub under the key is on screen, and gives what it was opened with.
    WindowArgs AwaitWindow(std::string_view key);

    BigInteger Balance(TavelCurrencyType currency) const { return wallet.GetCurrency(currency); }
    void CompleteLocations(int count) const;
    void UnlockCollection() const { Signals::Fire(GirlProgressCompletedSignal{}); }

    /// A manager's container after a trip through the save file's format.
    template <class Container>
    static std::shared_ptr<Container> Saved(ISaveable& manager) {
        const auto bytes = ToSaveStream(dynamic_cast<Container&>(*manager.GetSaveContainer()));
        return std::make_shared<Container>(FromSaveStream<Container>(bytes));
    }

    /// Takes the data storage's values through the save file's format, as a restart does.
    void ReloadStorage() { ReadSaveStream(ToSaveStream(storage), ValueOf(storage)); }

    ConfigManager& configs = ManagersHolder::Create<ConfigManager>(ShippedConfigFolder);
    TavelWallet& wallet = ManagersHolder::Create<TavelWallet>();
    LocationsController& locations = ManagersHolder::Create<LocationsController>(
        ShippedConfig<LocationsGirlsConfig>("LocationsGirls"), GirlClothesList(), storage, true);
    PhotoManager& photos = ManagersHolder::Create<PhotoManager>(ShippedConfig<PhotoConfig>("PhotoConfig"), nullptr);
    CardCollectionManager& collection =
        ManagersHolder::Create<CardCollectionManager>(ShippedConfig<CollectionConfig>("collectionConfig"), nullptr);
    ChestRewardManager& chests = ManagersHolder::Create<ChestRewardManager>(
        ShippedConfig<ChestConfig>("chestConfig"), ShippedConfig<CollectionConfig>("collectionConfig"));
};

}  // namespace hollyfen
