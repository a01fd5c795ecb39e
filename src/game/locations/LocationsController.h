#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Event.h"
#include "core/async/Weak.h"
#include "game/common/GirlClothesList.h"
#include "game/common/LocationProgress.h"
#include "game/common/LocationSignals.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/DataStorage.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class CastSkeletonsAhead;
class PackGrants;

/// The player's way through the locations: which one is shown, the highest one reached, and each girl's progress.
class LocationsController final : public LocationsProgress {
public:
    static constexpr std::string_view CurrentLocationIndexKey = "CurrentLocationIndex";
    /// Holds true once the last location is completed.
    static constexpr std::string_view LastLocationCompletedKey = "LastLocationCompleted";
    /// Followed by a location index; holds 1 once a card stage has been bought there.
    static constexpr std::string_view CardGamePurchasedKey = "CardGamePurchasedKey";
    static constexpr std::string_view AchievementPackKey = "AchievementPack";
    /// The highest location index for which the notice that every location is open has been shown.
    static constexpr std::string_view MaxCompletedLocationKey = "MaxCompletedLocationKey";
    /// Holds true once the opening film has been shown.
    static constexpr std::string_view VideoShowedKey = "VideoShowedKey";

    /// Without `subscribe` it only reads, which is how another save's progress is looked at. The storage may be null.
    LocationsController(LocationsGirlsConfig config, GirlClothesList clothesConfig, Weak<DataStorage> dataStorage,
                        bool subscribe);
    ~LocationsController() override;

    const LocationsGirlsConfig& Config() const override { return _config; }
    const GirlClothesList& ClothesGirlsConfig() const override { return _clothesConfig; }

    int CurrentLocationIndex() const override { return _currentLocationIndex; }
    int MaxLocationIndex() const override { return _maxLocationIndex; }
    bool IsLastLocationCompleted() const override { return _lastLocationCompleted; }
    int PlayerLocationLevel() const override;

    /// The shown location's record. It is the stored object, so changes to it reach the next save.
    LocationProgress& Progress() const override { return *_progress; }
    int GetTotalProgress() const override { return _progress->Total(); }

    // A location that was never visited, and a position that no girl has, read as no progress.
    int GetTotalProgressForLocation(int locationIndex) const override;
    bool IsAnyGirlProgressForLocationBiggerThan(int locationIndex, int comparer) const override;
    bool AnyClothesWon() const override;
    int GetCurrentGirlProgress(int locationIndex, int girlIndex) const override;
    /// Copies of the records from the first location to the highest.
    std::vector<LocationProgress> GetTotalLocationProgress() const;

    bool IsCardGameOpened(int locationIndex) const;

    /// The highest location index that the notice of every location being open was shown for, or 0.
    int AnnouncedAllOpen() const;
    void NoteAnnouncedAllOpen(int highestIndex) const;
    /// True once for a save: the opening film is to be shown now, and never again.
    bool TakeOpeningFilm() const;

private:
    void OnLocationSwitched(const SwitchLocationSignal& signal);
    void OnLocationCompleted();
    void OnNewLocationEntered();

    void SetLocationProgress();
    /// Has the figures of the shown location and the next one made ahead: their girls there, in a dialog and at the
    /// dice.
    void PrepareFigures();
    LocationProgress NewProgress(int locationIndex) const;
    std::shared_ptr<LocationProgress> FindStored(int locationIndex) const;
    int ReadIndex(std::string_view key) const;
    void StoreIndex(std::string_view key, int index) const;

    LocationsGirlsConfig _config;
    GirlClothesList _clothesConfig;
    Weak<DataStorage> _dataStorage;
    int _currentLocationIndex;
    int _maxLocationIndex;
    bool _lastLocationCompleted = false;
    std::shared_ptr<LocationProgress> _progress;
    GameManagerReference<PackGrants> _tempPacksManager;
    /// Only for the game's own progress.
    std::unique_ptr<CastSkeletonsAhead> _figures;
    /// The records found at the storage's revision, by location, as the secret room's buttons ask for the first
    /// location's progress every frame. A stored record is replaced only by a put, a save or a load, which the
    /// revision counts; what changes in a record in place is read from it as ever.
    mutable std::optional<std::uint64_t> _foundAt;
    mutable std::vector<std::optional<std::shared_ptr<LocationProgress>>> _found;
};

}  // namespace hollyfen
