/*
 * Opens the map and, when asked, keeps a timed cover over it while the next card is unlocked. Init
 * decides whether the completion plays, whether the notice that everything is open is due, and
 * which signals close the window or hide the cover. The announced index is noted in the
 * controller, so that Init's own check does not repeat the notice for the same index.
 */
#include "core/async/Wait.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/map/MapScrollView.h"

namespace hollyfen {
namespace {

constexpr int LastLocationIndex = LocationsController::TotalLocationsCount() - 1;

/// Covers the map while it unlocks the next location.
class LocationCompletedAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("mapScrollView", mapScrollView);
        fields("startDelay", startDelay);
        fields("endDelay", endDelay);
    }

    Task<> Show(int locationIndex) {
        co_await Delay(startDelay);
        // Unlock is not awaited, so its own wait runs inside endDelay. Its 0.5 s before the
        // padlock opens fits in the default 1.5 s; a much shorter endDelay would lift the cover
        // too early.
        mapScrollView->Unlock(locationIndex);
        co_await Delay(endDelay);
        Hide();
    }

    void Hide() const { SetActive(false); }

private:
    Ref<MapScrollView> mapScrollView;
    Seconds startDelay = 1s;
    Seconds endDelay = 1.5s;
};

/// The map. Opened with true, it unlocks the location after the current one.
class LocationsSelectionWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("locationCompletedAnimation", locationCompletedAnimation);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        const bool playsCompletion = args.GetOr(0, false);
        locationCompletedAnimation->SetActive(playsCompletion);
        if (playsCompletion) {
            PlayCompletion(_locationsController->CurrentLocationIndex() + 1);
        }

        // Read after PlayCompletion, which may have just noted LastLocationIndex. Read earlier,
        // the old value could open the same notice twice.
        const int announced = _locationsController->AnnouncedAllOpen();
        if (const int highest = _locationsController->MaxLocationIndex();
            highest >= LastLocationIndex && highest != announced) {
            AnnounceAllOpen(highest);
        }
        // LocationMenus::GoTo fires this signal, so choosing a card closes the map.
        CloseOnSignal<SwitchLocationSignal>();
        Signals::Fire<RoomsWidowOpenedSignal>();
    }

private:
    void PlayCompletion(int openedIndex) {
        LocationCompletedAnimation& animation = *locationCompletedAnimation;
        animation.Show(openedIndex);
        // With 15 locations LastLocationIndex is 14, so finishing index 13 gives an opened index
        // of 14 and takes this branch; finishing 12 waits for RequestOpenNextLocation instead.
        if (openedIndex >= LastLocationIndex) {
            // After the last location there is none to open.
            AnnounceAllOpen(LastLocationIndex);
            Signals::Subscribe<LocationCompletedSignal>(animation, &LocationCompletedAnimation::Hide);
            Signals::Subscribe<HideLocationAnimation>(animation, &LocationCompletedAnimation::Hide);
        } else {
            Signals::Subscribe<RequestOpenNextLocation>(*this, &LocationsSelectionWindow::EnterNewLocation);
        }
    }

    void AnnounceAllOpen(int highestIndex) const {
        _locationsController->NoteAnnouncedAllOpen(highestIndex);
        Windows().Open(WindowsList::LocationsCompletedInfoWindow);
    }

    void EnterNewLocation() const {
        // Unsubscribing first lets one request through, so a repeated one fires nothing.
        Signals::Unsubscribe<RequestOpenNextLocation>(*this);
        Signals::Fire<EnterNewLocationSignal>();
    }

    Ref<LocationCompletedAnimation> locationCompletedAnimation;

    GameManagerReference<LocationsController> _locationsController;
};

}  // namespace

HOLLYFEN_COMPONENT(LocationCompletedAnimation);
HOLLYFEN_COMPONENT(LocationsSelectionWindow);

}  // namespace hollyfen
