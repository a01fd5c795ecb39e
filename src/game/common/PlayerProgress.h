#pragma once

#include <string_view>

#include "game/framework/GameManagerReference.h"

namespace hollyfen {

// The read-only view of how far the player has come, for the features that only need a level or a gate. The
// locations, the tutorial, the collection, the VIP club and the photo chats own and save this state; each answers for
// its part, and is found by it: `GameManagerReference<LocationsProgress>` or `GetManager<TutorialProgress>()`.

/// The player's way through the locations. `LocationsController` answers it.
class LocationsProgress : public virtual IGameManager {
public:
    static constexpr int TotalLocationsCount() { return 15; }

    /// The location that is shown.
    virtual int CurrentLocationIndex() const = 0;
    static constexpr int LastLocationIndex() { return TotalLocationsCount() - 1; }

    /// The highest location reached, the number of completed locations up to the last one, which it never passes.
    virtual int MaxLocationIndex() const = 0;
    /// Whether the last location is completed too, which the highest location cannot tell.
    virtual bool IsLastLocationCompleted() const = 0;
    int CompletedLocationsCount() const { return MaxLocationIndex() + (IsLastLocationCompleted() ? 1 : 0); }
    /// The player's level, 1 to 14, which scales most rewards.
    virtual int PlayerLocationLevel() const = 0;
    /// The sum of the girls' progress in the shown location.
    virtual int GetTotalProgress() const = 0;
    /// The same for any location; one that was never visited reads as no progress.
    virtual int GetTotalProgressForLocation(int locationIndex) const = 0;
};

/// The main tutorial and its side events. `TutorialController` answers it.
class TutorialProgress : public virtual IGameManager {
public:
    virtual bool TutorialCompleted() const = 0;
    /// Whether a side event is done for good, which most are from the moment they fire.
    virtual bool WasEventCompleted(std::string_view name) const = 0;
    /// Whether a side event has fired and is still being shown.
    virtual bool AnyEventShowing() const = 0;
};

/// Whether a step of the tutorial or a side event is on the screen, so that no window should open by itself.
bool IsTutorialShowing();

/// The card collection. `CardCollectionManager` answers it.
class CollectionProgress : public virtual IGameManager {
public:
    /// Whether the collection has anything to show yet, so that its entry appears.
    virtual bool CanShowCollection() const = 0;
    /// Whether the first set is unlocked; until then no reward gives a chest.
    virtual bool AnySetUnlocked() const = 0;
};

/// The VIP club. `VipClubManager` answers it.
class VipProgress : public virtual IGameManager {
public:
    /// Asking is what opens the club: the first true answer sets level 1 and may announce the opening.
    virtual bool IsUnlocked() = 0;
    /// 0 until the club opens.
    virtual int CurrentLevel() const = 0;
    /// The club points that a purchase of the product brings.
    virtual int GetPurchasePoints(std::string_view purchaseId) const = 0;
};

/// The payer ledger. `PlayerMetaProgress` answers it.
class PayerProgress : public virtual IGameManager {
public:
    /// Whether anything was ever bought.
    virtual bool IsPayer() const = 0;
    /// How often the game has started, this start included.
    virtual int PlayerSessionCount() const = 0;
};

/// The spins of the slot machine. `SlotEventsManager` counts them.
class SpinProgress : public virtual IGameManager {
public:
    /// Whether the count is loaded.
    virtual bool IsInit() const = 0;
    /// Every spin the player has made.
    virtual int TotalSpins() const = 0;
};

/// The secret room. `SecretRoomManager` answers it.
class RoomProgress : public virtual IGameManager {
public:
    /// Whether the room is open to the player.
    virtual bool RoomAvailable() const = 0;
    /// Whether the room is on screen.
    virtual bool RoomOnScreen() const = 0;
};

/// The photos that the girls have sent. `PhotoManager` answers it.
class PhotoProgress : public virtual IGameManager {
public:
    /// Whether that photo message has been received.
    virtual bool IsPhotoUnlocked(int photoId) const = 0;
};

}  // namespace hollyfen
