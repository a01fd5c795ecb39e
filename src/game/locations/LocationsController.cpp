/*
 * Keeps the shown and the highest location index in step with the storage and holds the shown
 * location's progress record. Signals drive it: a switch changes the shown index and reloads the
 * record, a completion raises the highest index, and entering a new location may activate a pack.
 * Records are looked up through a small cache that is valid for one storage revision. Without a
 * storage, lookups find nothing, indices start at 0 and nothing is written through _dataStorage.
 */
#include "game/locations/LocationsController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/core.h>

#include "core/Log.h"
#include "game/cast/CastSkeletons.h"
#include "game/common/DailyBonusSignals.h"
#include "game/common/FeatureGrants.h"
#include "game/common/SeasonalPacks.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"

namespace hollyfen {
namespace {

constexpr int MaxPlayerLevel = 14;

}  // namespace

// ReadIndex uses _dataStorage, so that member has to stay declared before the two indices it
// initializes.
LocationsController::LocationsController(LocationsGirlsConfig config, GirlClothesList clothesConfig,
                                         Weak<DataStorage> dataStorage, bool subscribe)
    : _config(std::move(config)),
      _clothesConfig(std::move(clothesConfig)),
      _dataStorage(std::move(dataStorage)),
      _currentLocationIndex(ReadIndex(CurrentLocationIndexKey)),
      _maxLocationIndex(ReadIndex(MaxLocationIndexKey)) {
    // Completing the last location once raised the highest one past it; such a save has completed them all.
    _lastLocationCompleted = _maxLocationIndex > LastLocationIndex() ||
                             (_dataStorage && _dataStorage->TryGetData<bool>(LastLocationCompletedKey).value_or(false));
    // The clamp has to follow the completion test, which needs the raw value: with a last index of
    // 9, a stored 10 marks the last location completed and then becomes 9.
    _maxLocationIndex = std::clamp(_maxLocationIndex, 0, LastLocationIndex());
    _currentLocationIndex = std::clamp(_currentLocationIndex, 0, LastLocationIndex());
    if (subscribe) {
        Signals::Subscribe<SwitchLocationSignal>(*this, &LocationsController::OnLocationSwitched);
        Signals::Subscribe<LocationCompletedSignal>(*this, &LocationsController::OnLocationCompleted);
        Signals::Subscribe<EnterNewLocationSignal>(*this, &LocationsController::OnNewLocationEntered);
        _figures = std::make_unique<CastSkeletonsAhead>();
    }
    // Gives _progress its object; Progress() and GetTotalProgress() dereference it without a
    // check, so this has to run before the constructor ends.
    SetLocationProgress();
    PrepareFigures();
}

// Defined here because the header only declares CastSkeletonsAhead, and the unique_ptr needs the
// complete type to delete it.
LocationsController::~LocationsController() = default;

int LocationsController::PlayerLocationLevel() const {
    // Levels start at 1 and stop at the cap: highest index 0 is level 1, index 13 is level 14, and
    // so is index 20.
    return std::min(_maxLocationIndex + 1, MaxPlayerLevel);
}

int LocationsController::GetTotalProgressForLocation(int locationIndex) const {
    const auto record = FindStored(locationIndex);
    return record ? record->Total() : 0;
}

bool LocationsController::IsAnyGirlProgressForLocationBiggerThan(int locationIndex, int comparer) const {
    const auto record = FindStored(locationIndex);
    return record && std::ranges::any_of(record->progress,
                                         [comparer](const auto& girl) { return girl.GetGirlProgress() > comparer; });
}

// Looks only at the shown location's record, not at clothes won elsewhere.
bool LocationsController::AnyClothesWon() const {
    return std::ranges::any_of(_progress->progress, [](const auto& girl) {
        return std::ranges::any_of(girl.clothesStates, &GirlClothesItem::isAvailable);
    });
}

int LocationsController::GetCurrentGirlProgress(int locationIndex, int girlIndex) const {
    const auto record = FindStored(locationIndex);
    const auto* girl = record ? FindAt(record->progress, girlIndex) : nullptr;
    return girl != nullptr ? girl->GetGirlProgress() : 0;
}

std::vector<LocationProgress> LocationsController::GetTotalLocationProgress() const {
    std::vector<LocationProgress> records;
    for (int index = 0; index <= _maxLocationIndex; ++index) {
        // An empty record stands in for a missing one, so that element i still belongs to location
        // i. With a highest index of 2 and no record for location 1, the result has three entries
        // and the middle one is empty.
        const auto record = FindStored(index);
        records.push_back(record ? *record : LocationProgress());
    }
    return records;
}

int LocationsController::AnnouncedAllOpen() const {
    return GetManager<DataStorage>().TryGetData(MaxCompletedLocationKey, 0);
}

void LocationsController::NoteAnnouncedAllOpen(int highestIndex) const {
    GetManager<DataStorage>().PutData(MaxCompletedLocationKey, highestIndex);
}

bool LocationsController::TakeOpeningFilm() const {
    auto& storage = GetManager<DataStorage>();
    if (storage.TryGetData<bool>(VideoShowedKey).value_or(false)) {
        return false;
    }
    // Stored before the film is shown, so a second call returns false even if the film was broken
    // off.
    storage.PutData(VideoShowedKey, true);
    return true;
}

bool LocationsController::IsCardGameOpened(int locationIndex) const {
    return _dataStorage && _dataStorage->TryGetData(fmt::format("{}{}", CardGamePurchasedKey, locationIndex), 0) > 0;
}

void LocationsController::OnLocationSwitched(const SwitchLocationSignal& signal) {
    if (signal.value != _currentLocationIndex) {
        _currentLocationIndex = signal.value;
        StoreIndex(CurrentLocationIndexKey, _currentLocationIndex);
    }
    // Runs even when the index is unchanged, so switching to the shown location again still raises
    // locationSwitchedEvent.
    SetLocationProgress();
    PrepareFigures();
}

void LocationsController::PrepareFigures() {
    if (!_figures) {
        return;
    }
    // The girls as the location shows them come first, since they show on arrival; then in a dialog and at the dice,
    // and the next location's last.
    std::vector<std::string> names;
    for (const int index : {_currentLocationIndex, _currentLocationIndex + 1}) {
        // At the last location the next index has no entry and adds no names.
        if (const auto* location = FindAt(_config.locations, index)) {
            for (const auto name : {&GirlView::locationAnimation, &GirlView::dialogAnimation}) {
                std::ranges::transform(location->girls, std::back_inserter(names), name);
            }
            for (const GirlView& girl : location->girls) {
                names.push_back(fmt::format("cast/dice/{}", girl.id));
            }
        }
    }
    _figures->Prepare(names);
}

void LocationsController::OnLocationCompleted() {
    // Completion carries no index here; it is taken to mean the highest location. The exchange
    // lets the flag be stored only the first time.
    if (_maxLocationIndex >= LastLocationIndex()) {
        // The last location has no next one to open.
        if (!std::exchange(_lastLocationCompleted, true) && _dataStorage) {
            _dataStorage->PutData(LastLocationCompletedKey, true);
        }
        return;
    }
    // The index is raised and stored before the signals go out, so a listener that asks for it
    // gets the new one. Going from 3 to 4 stores 4 and sends 4 with PlayerLevelIncrease.
    StoreIndex(MaxLocationIndexKey, ++_maxLocationIndex);
    Signals::Fire(MaxLocationUpdatedSignal{});
    Signals::Fire(PlayerLevelIncrease{_maxLocationIndex});
    Signals::Fire(DailyBonusUpdatedRewardsSignal{});
}

void LocationsController::OnNewLocationEntered() {
    if (!SeasonalPacks::IsPackActive()) {
        // The pack's number is one less than the count of completed locations: a count of 3
        // activates "AchievementPack2".
        _tempPacksManager->ActivatePack(fmt::format("{}{}", AchievementPackKey, CompletedLocationsCount() - 1), true);
    }
}

void LocationsController::SetLocationProgress() {
    _progress = FindStored(_currentLocationIndex);
    if (!_progress) {
        _progress = std::make_shared<LocationProgress>(NewProgress(_currentLocationIndex));
        // The storage gets the same shared object that _progress holds, which is how later changes
        // in place reach the save.
        if (_dataStorage) {
            _dataStorage->PutData(LocationProgressKey(_currentLocationIndex), _progress);
        }
    }
    // Raised last, so that listeners already find the new record in Progress().
    locationSwitchedEvent.Raise();
}

LocationProgress LocationsController::NewProgress(int locationIndex) const {
    LocationProgress record;
    const LocationGirlsConfig* location = FindAt(_config.locations, locationIndex);
    if (location == nullptr) {
        Log::Error("Error: Cannot get location \"{}\"", locationIndex);
        return record;
    }
    for (const GirlView& girl : location->girls) {
        record.progress.push_back({.girlId = girl.id});
        // A girl without a wardrobe configuration keeps an empty list of clothes states.
        if (const ClothesItemsListConfig* wardrobe = _clothesConfig.Find(girl.id)) {
            wardrobe->AddMissingStates(record.progress.back().clothesStates);
        }
    }
    return record;
}

std::shared_ptr<LocationProgress> LocationsController::FindStored(int locationIndex) const {
    if (!_dataStorage) {
        return nullptr;
    }
    // A negative index cannot be a slot of the cache, so it goes straight to the storage.
    if (locationIndex < 0) {
        return _dataStorage->TryGetShared<LocationProgress>(LocationProgressKey(locationIndex));
    }
    // The exchange notes the new revision and compares the old one in a single step. On the first
    // call _foundAt is empty, which differs from every revision, so the cache starts out cleared.
    if (const std::uint64_t revision = _dataStorage->Revision(); std::exchange(_foundAt, revision) != revision) {
        _found.clear();
    }
    const auto slot = static_cast<std::size_t>(locationIndex);
    if (slot >= _found.size()) {
        _found.resize(slot + 1);
    }
    // An empty slot means not looked up yet, while a slot holding null means looked up and not
    // stored. An unvisited location is thus asked for once per revision instead of on every call.
    if (!_found[slot]) {
        _found[slot] = _dataStorage->TryGetShared<LocationProgress>(LocationProgressKey(locationIndex));
    }
    return *_found[slot];
}

int LocationsController::ReadIndex(std::string_view key) const {
    return _dataStorage ? _dataStorage->TryGetData<int>(key).value_or(0) : 0;
}

void LocationsController::StoreIndex(std::string_view key, int index) const {
    if (_dataStorage) {
        _dataStorage->PutData(key, index);
    }
}

}  // namespace hollyfen
