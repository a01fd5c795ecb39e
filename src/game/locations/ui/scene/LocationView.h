#pragma once

#include <vector>

#include "core/async/Event.h"
#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class LocationGirlView;
class LocationProgressView;
class LocationsController;
struct ClothesItemsListConfig;
struct GirlView;
struct UIContainerSwitchSignal;

/// Holds the scene of the location that the player is in, and replaces it whenever the location changes.
class LocationView final : public Component {
public:
    /// False while a scene loads, and when its template could not be had.
    bool HasScene() const;
    int LocationId() const;
    /// Null for a location that is not configured.
    const std::vector<GirlView>* GirlViews() const;

    // These give nothing without a scene.
    std::vector<LocationGirlView*> GetGirls() const;
    LocationGirlView* GetGirl(int girlId) const;
    std::vector<int> GetGirlIdList() const;
    const ClothesItemsListConfig* GetClothes(int girlId) const;

    Event<> onLocationInitialized;

private:
    void OnCreated() override;
    void OnLocationSwitched();
    Task<> SetLocation();
    Task<> OnContainerSwitched(UIContainerSwitchSignal signal);
    bool IsCompletionDue() const;

    GameManagerReference<LocationsController> _locationsController;
    Weak<LocationProgressView> _currentLocation;
    Task<> _loading;
};

}  // namespace hollyfen
