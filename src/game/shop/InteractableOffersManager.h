#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/DateTime.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/ISaveable.h"
#include "game/shop/InteractableOffersConfig.h"

namespace hollyfen {

class DataStorage;
class LocationsProgress;
class PhotoGrants;
class TutorialProgress;

/// Runs the two chains of interactable offers. An offer bought out in time is followed by the next; otherwise its
/// chain rests for some hours and starts over.
class InteractableOffersManager final : public IGameManager, public ISaveable {
public:
    using Type = InteractableOfferType;

    struct SaveContainer final : Record {
        std::optional<std::string> lastLocationActiveOfferName;
        std::optional<std::string> lastSecretRoomActiveOfferName;
        std::vector<std::string> purchasedItemIds;
        bool useFastTimers = false;
        int locationOfferIndex = 0;
        int secretRoomOfferIndex = 0;

        void Describe(Fields& fields) override;
    };

    /// Without a configuration no offer ever starts.
    InteractableOffersManager(const std::shared_ptr<SaveContainer>& save,
                              std::optional<InteractableOffersConfig> config);

    bool IsUnlockConditionMet(Type type) const;
    /// Whether an offer runs that has both items and time left.
    bool HasActiveOffer(Type type) const;
    bool IsAllItemsPurchased(Type type) const;
    bool IsOfferTimerExpired(Type type) const;
    bool IsCooldownActive(Type type) const;
    /// Now, when no offer has been started.
    DateTime GetCurrentOfferEndDate(Type type) const;
    std::string GetOfferTimeLeft(Type type) const;

    const std::vector<InteractableOffer>& GetOffersListByType(Type type) const { return ChainOf(type).offers; }
    /// Null between offers.
    const InteractableOffer* GetActiveOfferByType(Type type) const { return ChainOf(type).active; }
    const std::optional<std::string>& GetLastActiveOfferNameByType(Type type) const { return ChainOf(type).lastName; }
    int GetCurrentOfferIndex(Type type) const { return ChainOf(type).index; }
    /// Null without an active offer, or past its last girl.
    const InteractableGirlConfig* GetGirlConfig(Type type, int index) const;

    bool IsItemPurchased(std::string_view productId) const;
    /// As configured; empty for an item of no active offer.
    std::vector<Reward> GetRewardsByProductId(std::string_view productId) const;
    /// What the item pays this player: more for each location reached, unless its id holds a "0".
    std::vector<Reward> CalculateRewardMultiplier(std::string_view productId) const;

    void AddPurchasedItemId(std::string productId);
    /// Records an item of an active offer as bought and credits its coins and energy at once, with the offer's photo
    /// when it was the last. Gives the item's rewards in order, of which a chest or a photo is not paid; nothing when
    /// no active offer has the item or it was bought already.
    std::vector<Reward> GrantItem(const std::string& productId);
    /// Credits the coins and energy of an item whose offer is no longer active: the store may complete its purchase at
    /// a start after the offer has ended, as when the game was closed at the till the day before.
    void PayEndedItem(const std::string& productId);
    /// Grants the active offer's photo.
    void OnAllOffersPurchased(Type type) const;
    /// An offer's window holds the chains still while it is open.
    void SetUpdateOffers(bool canUpdate) { _canUpdateOffers = canUpdate; }

    // For the debug panel.
    void ActivateFastTimers(int offerTimerSeconds, int offerCooldownSeconds);
    void DeactivateFastTimers() { _useFastTimers = false; }
    void ResetPurchasedOffers() { _purchasedIds.clear(); }
    void PurchaseAllExceptLastOffer();
    void ResetPurchasedPhoto() const;

    std::shared_ptr<Record> GetSaveContainer() override;

private:
    struct Chain {
        std::vector<InteractableOffer> offers;
        const InteractableOffer* active = nullptr;
        /// None once the chain has been reset.
        std::optional<std::string> lastName;
        int index = 0;
    };

    Chain& ChainOf(Type type) { return _chains.at(static_cast<std::size_t>(type)); }
    const Chain& ChainOf(Type type) const { return _chains.at(static_cast<std::size_t>(type)); }

    void RestoreChain(Type type, const std::optional<std::string>& lastName, int index);
    void UpdateOffers();
    void TryStartNewOffer(Type type);
    bool HasNextOffer(Type type) const;
    void StartNewOffer(Type type, int index);
    void StartOfferTimer(const InteractableOffer& offer) const;
    void ResetOffer(Type type);
    void StartCooldown(Type type) const;
    bool IsActiveItem(std::string_view productId) const;
    std::vector<Reward> WithLocationBonus(std::vector<Reward> rewards, std::string_view productId) const;

    std::array<Chain, 2> _chains;
    std::vector<std::string> _purchasedIds;
    bool _canUpdateOffers = true;
    bool _useFastTimers = false;
    TimeSpan _fastOfferTime = 5s;
    TimeSpan _fastCooldown = 5s;

    GameManagerReference<LocationsProgress> _locations;
    GameManagerReference<DataStorage> _dataStorage;
    GameManagerReference<TutorialProgress> _tutorial;
    GameManagerReference<PhotoGrants> _photos;
};

}  // namespace hollyfen
