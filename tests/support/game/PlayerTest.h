#pragma once

#include <memory>
#include <string_view>

#include "core/savestream/SaveStream.h"
#include "game/collection/CardCollectionManager.h"
#include "game/common/TavelWallet.h"
#include "game/locations/LocationsController.h"
#include "game/locations/PhotoManager.h"
#include "game/secretroom/SecretRoomManager.h"
#include "game/shop/InAppHandler.h"
#include "game/shop/PlayerMetaProgress.h"
#include "support/game/ShippedConfig.h"
#include "support/game/ViewTest.h"

namespace hollyfen {

/// A player with an empty wallet at the very start of the shipped game, whom a test can move on. The store is open.
class PlayerTest : public ViewTest {
public:
    PlayerTest();

    void ReachLocation(int index);
    /// The stages bought in the current location.
    void SetProgress(int stages);
    void UnlockCollection();
    /// The main steps, the ten scripted spins and the hints that come with them.
    void FinishTutorial();
    void CompleteTutorialEvent(std::string_view name);
    void Spin(int times = 1);
    /// Pays for a product, given without the prefix that all ids share, from no window.
    void Buy(std::string_view product);

    BigInteger Balance(TavelCurrencyType currency) const { return GetManager<TavelWallet>().GetCurrency(currency); }
    bool HasPhoto(int id) const { return GetManager<PhotoManager>().IsPhotoUnlocked(id); }
    /// Sets the clock and steps one frame.
    void JumpTo(DateTime now);

    /// Ends a manager, and gives its container as the next start would read it from the save's bytes.
    template <class Container, class Manager>
    static std::shared_ptr<Container> Quit(Manager& manager) {
        const auto saved = std::dynamic_pointer_cast<Container>(manager.GetSaveContainer());
        manager.EndLifetime();
        return std::make_shared<Container>(FromSaveStream<Container>(ToSaveStream(*saved)));
    }

    TavelWallet& wallet = ManagersHolder::Create<TavelWallet>();
    PlayerMetaProgress& metaProgress = ManagersHolder::Create<PlayerMetaProgress>(nullptr);
    SecretRoomManager& secretRoom = ManagersHolder::Create<SecretRoomManager>();

private:
    InAppHandler _purchases;
};

}  // namespace hollyfen
