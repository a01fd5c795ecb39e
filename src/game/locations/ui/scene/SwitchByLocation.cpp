#include <vector>

#include "engine/ui/Image.h"
#include "game/locations/LocationsController.h"

namespace hollyfen {
namespace {

/// Shows the picture that belongs to the current location.
class SwitchByLocation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("sprites", sprites);
        fields("img", img);
    }

private:
    void OnStarted() override {
        _locations->locationSwitchedEvent.Add(*this, &SwitchByLocation::UpdateImage);
        UpdateImage();
    }

    void UpdateImage() const { img->SetSprite(sprites.at(_locations->CurrentLocationIndex())); }

    /// By location index.
    std::vector<Sprite> sprites;
    Ref<Image> img;

    GameManagerReference<LocationsController> _locations;
};

/// Marks a location's card button.
class LocationCardButton final : public Component {};

}  // namespace

HOLLYFEN_COMPONENT(SwitchByLocation);
HOLLYFEN_COMPONENT(LocationCardButton);

}  // namespace hollyfen
