/*
 * Plays the celebration, picks the label of the continue button, and reports the completion when
 * the window starts. The two buttons share one flag, so a single choice is acted on: continuing
 * opens the map, staying fires EnterNewLocationSignal, and either way the window closes itself.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "game/common/WindowsList.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/locations/LocationsController.h"

namespace hollyfen {
namespace {

/// Celebrates a finished location and raises the player's level. The player may stay, or go on to the map.
class LocationCompletedWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("continueButton", continueButton);
        fields("closeButton", closeButton);
        fields("skeletonGraphic", skeletonGraphic);
        fields("animations", animations);
        fields("defaultContinueLabel", defaultContinueLabel);
        fields("lastLocationContinueLabel", lastLocationContinueLabel);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        continueButton->onClick.Add(*this, &LocationCompletedWindow::ShowNextLocation);
        closeButton->onClick.Add(*this, &LocationCompletedWindow::StayInLocation);
        SetupAnimations();
    }

private:
    // SetupAnimations unpacks these fields by position, so their order must stay name, loop,
    // delay.
    struct AnimationOptions {
        void Describe(Fields& fields) {
            fields("name", name);
            fields("loop", loop);
            fields("delay", delay);
        }

        std::string name;
        bool loop = false;
        Seconds delay{};
    };

    void OnStarted() override {
        const int highest = _locationsController->MaxLocationIndex();
        // True when the location after the highest is the final index or beyond. With 15 locations
        // the final index is 14: a highest of 13 gives 14 >= 14, which counts as last, and 12
        // gives 13, which does not.
        const bool isLast = highest + 1 >= LocationsController::TotalLocationsCount() - 1;
        defaultContinueLabel->SetActive(!isLast);
        lastLocationContinueLabel->SetActive(isLast);

        // One completion may open this window twice, and must count once.
        if (_locationsController->CurrentLocationIndex() == highest &&
            !_locationsController->IsLastLocationCompleted()) {
            Signals::Fire<LocationCompletedSignal>();
        }
    }

    void SetupAnimations() const {
        if (!skeletonGraphic) {
            Log::Error("[SetupAnimations] Component {} is NULL", "skeletonGraphic");
            return;
        }
        // Tracks are emptied first, so nothing that the skeleton already played mixes with the
        // list. The entries then run side by side, the first on track 0, the second on track 1.
        skeletonGraphic->State().ClearTracks();
        for (int track = 0; const auto& [name, loop, delay] : animations) {
            skeletonGraphic->AddAnimation(track++, name, loop, delay);
        }
    }

    void ShowNextLocation() {
        // The exchange sets the flag and returns its old value, so a second press on this or the
        // other button does nothing.
        if (!std::exchange(_hasChosen, true)) {
            // The argument true makes the map play the unlocking of the next location.
            Windows().Open(WindowsList::LocationsSelectionWindow, {true});
            Close();
        }
    }

    void StayInLocation() {
        if (!std::exchange(_hasChosen, true)) {
            Signals::Fire<EnterNewLocationSignal>();
            Close();
        }
    }

    Ref<Button> continueButton;
    Ref<Button> closeButton;
    OptionalRef<SkeletonGraphic> skeletonGraphic;
    /// One to a track.
    std::vector<AnimationOptions> animations;
    Ref<Node> defaultContinueLabel;
    Ref<Node> lastLocationContinueLabel;

    GameManagerReference<LocationsController> _locationsController;
    bool _hasChosen = false;
};

}  // namespace

HOLLYFEN_COMPONENT(LocationCompletedWindow);

}  // namespace hollyfen
