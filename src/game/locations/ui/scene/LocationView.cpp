/*
 * Loads the prefab of the current location, places it under this component's node and hands it the
 * controller's progress and wardrobe. Questions about the girls are passed on to that scene and
 * get an empty answer while there is none. A switch cancels the load in progress and destroys the
 * old scene before the next load starts. Separately, a return to the location container can open
 * the completed window after a short delay.
 */
#include "game/locations/ui/scene/LocationView.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "game/common/LocationBundles.h"
#include "game/common/MainScreenSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/assets/ResourceStorage.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/scene/LocationProgressView.h"

namespace hollyfen {
namespace {

constexpr Seconds CompletedWindowDelay = 0.5s;

// Numbers start at 1, so index 0 loads Location_1. A packaged location is loaded by its path, the
// others by their key through ResourceStorage.
Task<Prefab> LoadScene(int locationNumber) {
    if (LocationBundles::IsPackaged(locationNumber)) {
        return ResourceLoadTask<Prefab>::LoadAsync(fmt::format("Prefabs/Locations/Location_{}", locationNumber));
    }
    return ResourceStorage::PreloadByNameOrLabelAsync<Prefab>(LocationBundles::KeyOf(locationNumber));
}

}  // namespace

HOLLYFEN_COMPONENT(LocationView);

// The reference is weak: the scene belongs to the node tree, and this component merely watches it.
bool LocationView::HasScene() const {
    return static_cast<bool>(_currentLocation);
}

int LocationView::LocationId() const {
    return _locationsController->CurrentLocationIndex();
}

// Points into the controller's configuration and needs no loaded scene.
const std::vector<GirlView>* LocationView::GirlViews() const {
    const LocationGirlsConfig* location = FindAt(_locationsController->Config().locations, LocationId());
    return location != nullptr ? &location->girls : nullptr;
}

std::vector<LocationGirlView*> LocationView::GetGirls() const {
    return HasScene() ? _currentLocation->Girls() : std::vector<LocationGirlView*>();
}

LocationGirlView* LocationView::GetGirl(int girlId) const {
    return HasScene() ? _currentLocation->GetGirl(girlId) : nullptr;
}

std::vector<int> LocationView::GetGirlIdList() const {
    return HasScene() ? _currentLocation->GetGirlsIdList() : std::vector<int>();
}

const ClothesItemsListConfig* LocationView::GetClothes(int girlId) const {
    return HasScene() ? _currentLocation->GetClothes(girlId) : nullptr;
}

void LocationView::OnCreated() {
    Signals::Subscribe<UIContainerSwitchSignal>(*this, &LocationView::OnContainerSwitched);
    _locationsController->locationSwitchedEvent.Add(*this, &LocationView::OnLocationSwitched);
    _loading = SetLocation();
}

void LocationView::OnLocationSwitched() {
    // An overtaken load would leave a second scene, and both would count every purchase.
    _loading.Cancel();
    if (HasScene()) {
        _currentLocation->GetNode().Destroy();
    }
    _loading = SetLocation();
}

Task<> LocationView::SetLocation() {
    const int number = LocationId() + 1;
    const Prefab scene = co_await LoadScene(number);
    if (!scene) {
        Log::Error("[SetLocation] Unable to load location {}", number);
        co_return;
    }
    _currentLocation = scene.Instantiate<LocationProgressView>(GetNode());
    _currentLocation->Initialize(_locationsController->Progress(), _locationsController->ClothesGirlsConfig());
    // Raised after Initialize because listeners use the scene at once: TextBubblesController asks
    // for the girls and may make one speak.
    onLocationInitialized.Raise();
}

// Takes the signal by value because a coroutine can outlive the call that started it, and a
// reference could then dangle.
Task<> LocationView::OnContainerSwitched(UIContainerSwitchSignal signal) {
    if (signal.currentContainer != ContainerType::Location || !IsCompletionDue()) {
        co_return;
    }
    co_await Delay(CompletedWindowDelay);
    // Asked again because the location or its progress may have changed during the delay.
    if (IsCompletionDue()) {
        GetManager<IWindowManager>().Open(WindowsList::LocationCompletedWindow);
    }
}

// A completed location below the highest index does not qualify: at index 2 with a maximum of 3,
// no window opens.
bool LocationView::IsCompletionDue() const {
    return _locationsController->Progress().isCompleted && LocationId() == _locationsController->MaxLocationIndex() &&
           !_locationsController->IsLastLocationCompleted();
}

}  // namespace hollyfen
