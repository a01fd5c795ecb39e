#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Event.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "game/common/CollectionConfig.h"
#include "game/common/GirlClothesList.h"
#include "game/common/LocationProgress.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/PhotoConfig.h"
#include "game/common/TeacherBonusType.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

enum class Tournament;

// The read-only view of how far the player has come, for the features that only need a level or a gate. The
// locations, the tutorial, the collection, the VIP club and the photo chats own and save this state; each answers for
// its part, and is found by it: `GameManagerReference<LocationsProgress>` or `GetManager<TutorialProgress>()`.

/// The player's way through the locations. `LocationsController` answers it.
class LocationsProgress : public virtual IGameManager {
public:
    static constexpr int TotalLocationsCount() { return 15; }
    /// Where the data storage keeps the highest location, and the record of each location.
    static constexpr std::string_view MaxLocationIndexKey = "MaxLocationIndex";
    static std::string LocationProgressKey(int locationIndex);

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
    /// Whether any girl of that location has passed that progress.
    virtual bool IsAnyGirlProgressForLocationBiggerThan(int locationIndex, int comparer) const = 0;
    /// Whether any girl of the shown location has won a piece of clothing.
    virtual bool AnyClothesWon() const = 0;
    /// The progress of a girl, by her place in a location; none for a location never visited.
    virtual int GetCurrentGirlProgress(int locationIndex, int girlIndex) const = 0;
    /// The shown location's record.
    virtual const LocationProgress& Progress() const = 0;

    /// The locations' girls, and their wardrobes, as configured.
    virtual const LocationsGirlsConfig& Config() const = 0;
    virtual const GirlClothesList& ClothesGirlsConfig() const = 0;

    /// Raised each time the shown location's record has been loaded.
    Event<> locationSwitchedEvent;
};

/// The main tutorial and its side events. `TutorialController` answers it.
class TutorialProgress : public virtual IGameManager {
public:
    virtual bool TutorialCompleted() const = 0;
    /// Whether a side event is done for good, which most are from the moment they fire.
    virtual bool WasEventCompleted(std::string_view name) const = 0;
    /// Whether a side event has fired and is still being shown.
    virtual bool AnyEventShowing() const = 0;
    /// Whether that event, or sub-event, has fired and is still being shown.
    virtual bool IsEventRunning(std::string_view name) const = 0;
    /// Whether the tutorial is running and waits at that step.
    virtual bool IsAtStep(std::string_view name) const = 0;
    /// The translation key of the guide's words for the first running side event that has any; empty without one.
    virtual std::string ShownEventText() const = 0;

    /// Where the data storage counts the tutorial's scripted spins, and how many there are.
    static constexpr std::string_view ScriptedSpinIndexKey = "TutorialSpinIndex";
    static constexpr int ScriptedSpinCount = 10;
};

/// Whether the tutorial's scripted spins have all been made. The tutorial's spin provider counts them in the data
/// storage, where this reads them, so that it answers from the start and wherever the tutorial is not built.
bool ScriptedSpinsOver();

/// Whether a step of the tutorial or a side event is on the screen, so that no window should open by itself.
bool IsTutorialShowing();

/// The card collection. `CardCollectionManager` answers it.
class CollectionProgress : public virtual IGameManager {
public:
    /// Whether the collection has anything to show yet, so that its entry appears.
    virtual bool CanShowCollection() const = 0;
    /// Whether the first set is unlocked; until then no reward gives a chest.
    virtual bool AnySetUnlocked() const = 0;
    /// A girl's set as configured, with its name and picture; null when nothing is configured under that id.
    virtual const CollectionConfig::CardSet* GetSetData(int setId) const = 0;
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

/// The slot events. `SlotEventsManager` answers it.
class SlotEventsProgress : public virtual IGameManager {
public:
    /// Whether the running event may show its window now.
    virtual bool CanShowWindow() const = 0;
    /// Whether the event of that id is the one that runs now.
    virtual bool IsCurrentEvent(std::string_view eventId) const = 0;
};

/// The tournaments, and the server's schedule of every timed event. `TournamentManager` answers it.
class TournamentsProgress : public virtual IGameManager {
public:
    /// `Tournament::None` while the player is in none.
    virtual Tournament CurrentTournament() const = 0;
    /// The end of the scheduled run of that kind that holds `now`, both in the server's time; none while no run of
    /// it holds `now`, and until the schedule has arrived.
    virtual std::optional<DateTime> ScheduledRunEnd(Tournament type, DateTime now) const = 0;
};

/// The hack attack. `HackAttackManager` answers it.
class HackAttackProgress : public virtual IGameManager {
public:
    /// Whether the player is in a hack attack that runs now.
    virtual bool IsTournamentActive() const = 0;
};

/// The masquerade's costumes. `HalloweenManager` answers it.
class MasqueradeProgress : public virtual IGameManager {
public:
    /// Whether every piece of every costume has been found.
    virtual bool AllClothesCollected() const = 0;
    /// The percent chance that a masquerade raid at that bet finds a piece.
    virtual int CostumeDropChance(int bet) const = 0;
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
    /// The picture of a photo message, none when nothing is configured under that id.
    virtual std::optional<std::string> PhotoSpriteName(int messageId) const = 0;
    /// The photo of a VIP level, counted from 1.
    virtual std::optional<int> VipPhotoId(int level) const = 0;
    /// Whether any photo of the payer chat has been received.
    virtual bool AnyPackMessageUnlocked() const = 0;
    /// When that photo was received; none before.
    virtual std::optional<DateTime> ReceivedAt(int messageId) const = 0;

    /// Every photo and chat, as configured.
    virtual const PhotoConfig& Config() const = 0;
    // Null when nothing is configured under that id.
    virtual const PhotoConfig::GirlChat* GetChatConfig(int chatId) const = 0;
    virtual const PhotoConfig::GirlMessage* GetMsgConfig(int messageId) const = 0;
};

/// The offers of the home screen's bar. `WeeklyOfferManager` answers it.
class OfferProgress : public virtual IGameManager {
public:
    /// A step of an offer that the player has bought.
    struct BoughtStep {
        std::string id;
        int idx = 0;
    };

    /// In the order in which they were bought.
    virtual std::vector<BoughtStep> BoughtSteps() const = 0;
    /// Whether the player has chosen a name, or been asked to; the tournaments ask for one until then.
    virtual bool PlayerChangedName() const = 0;
};

/// The teachers of the secret room. `TeacherBonusManager` answers it.
class TeacherProgress : public virtual IGameManager {
public:
    /// The level of the first teacher of that type; none without her.
    virtual std::optional<int> TeacherLevel(TeacherBonusType type) const = 0;
    /// What that teacher gives now: 0 without her.
    virtual int TeacherReward(TeacherBonusType type) const = 0;
};

/// What a teacher gives now: 0 without her, or without the teachers.
int TeacherBonusValue(TeacherBonusType type);

/// The refill of the slot's energy. `EnergyManager` answers it.
class EnergyProgress : public virtual IGameManager {
public:
    virtual int MaxEnergy() const = 0;
    virtual int CooldownSeconds() const = 0;
    virtual int TickEnergyAmount() const = 0;
    /// Until the next tick.
    virtual TimeSpan TimeLeft() const = 0;
};

/// The daily bonus's wheel. `DailyBonusManager` answers it.
class DailyBonusProgress : public virtual IGameManager {
public:
    /// Until the next free spin. Asking once it has run out is what offers that spin.
    virtual TimeSpan GetTimeLeft() = 0;
};

}  // namespace hollyfen
