#pragma once

#include <string>
#include <string_view>

#include "core/async/Owner.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

// What a feature grants into another one that keeps it: a photo into the girls' chats, a chest into the collection, a
// temporary pack into the shop, a collected day into the reward calendar's count, a costume piece into the masquerade.
// Each keeper answers for its part and is found by it, as the reads of `PlayerProgress.h` are:
// `GetManager<PhotoGrants>().GrantPhoto(id)`. A paid chest's coins and energy go into the wallet (`PaidChest`).

/// The photo chats. `PhotoManager` answers it.
class PhotoGrants : public virtual IGameManager {
public:
    /// Grants the photo as read, for a reward that shows it itself; a second grant changes nothing.
    virtual void GrantPhoto(int messageId) = 0;
    /// Takes the photo back, as a chain of offers does for the photo of the offer that it shows again.
    virtual void RevokePhoto(int messageId) = 0;
};

/// The collection's chests. `ChestRewardManager` answers it.
class ChestGrants : public virtual IGameManager {
public:
    /// Opens so many of the chest: the cards are granted at once. Gives the action that shows a window for each chest,
    /// then one for each completed set, and then runs `onComplete`; that has already been run unless
    /// `animationHandle` is set, in which case the caller runs it, once.
    virtual Action OpenChest(int chestId, int count, Action onComplete = {}, bool animationHandle = false) = 0;
    /// How many cards the chest holds: 0 for one that is unknown, which logs an error.
    virtual int CardsInChest(int chestId) const = 0;
};

/// The shop's temporary packs. `TempPacksManager` answers it.
class PackGrants : public virtual IGameManager {
public:
    /// Starts the pack, and with `openWindow` shows it; false when it already runs, or is not configured.
    virtual bool ActivatePack(std::string_view id, bool openWindow) = 0;
};

/// The reward calendar's count of days, which the weekly offers keep in their save. `WeeklyOfferManager` answers it.
class CalendarGrants : public virtual IGameManager {
public:
    /// Counts a collected day; `reset` for the day that completes the cycle, which starts the count again.
    virtual void CollectDailyReward(bool reset) = 0;
};

/// The masquerade's costumes. `HalloweenManager` answers it.
class CostumeGrants : public virtual IGameManager {
public:
    /// Grants the next piece of a costume that is not complete, drawn among the women, and pays for the costume that it
    /// completes; gives the piece's picture in the masquerade's atlas. Some piece must be missing.
    virtual std::string GrantCostumePiece() = 0;
};

}  // namespace hollyfen
