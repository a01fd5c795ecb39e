/*
 * Picks the machine's images and pay line marker by the index of the current location, both on
 * activation and at each container switch. OnActivated hands the index to ShowSkin, which looks up
 * three sprites in that location's atlas, takes missing ones from atlas 0 and then has ShowArrow
 * switch the markers.
 */
#include <string_view>
#include <vector>

#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/PlayerProgress.h"
#include "game/framework/GameManagerReference.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

constexpr std::string_view SkinsFolder = "SpriteAtlases/SlotMachineSkins";
constexpr std::string_view SkinNamePrefix = "Location_";
constexpr std::string_view SlotMachineSpriteName = "slotmachine";
constexpr std::string_view UpperMaskSpriteName = "mask_upper";
constexpr std::string_view LowerMaskSpriteName = "mask_lower";

// Location 3 gives "SpriteAtlases/SlotMachineSkins/Location_3".
SpriteAtlas SkinOf(int locationId) {
    return SpriteAtlas(fmt::format("{}/{}{}", SkinsFolder, SkinNamePrefix, locationId));
}

/// Dresses the machine in the colours of the location that the player is in. What a skin lacks comes from the first.
class SlotMachineSkinChanger final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("slotMachineImage", slotMachineImage);
        fields("maskUpperImage", maskUpperImage);
        fields("maskLowerImage", maskLowerImage);
        fields("arrows", arrows);
    }

private:
    void OnCreated() override {
        // The handler ignores what the signal says: any container switch refreshes the skin.
        Signals::Subscribe<UIContainerSwitchSignal>(*this, &SlotMachineSkinChanger::OnActivated);
    }

    void OnActivated() override {
        // Without location progress the images stay as they are.
        if (_locationsController) {
            ShowSkin(_locationsController->CurrentLocationIndex());
        }
    }

    void ShowSkin(int locationId) const {
        const SpriteAtlas skin = SkinOf(locationId);
        const auto dress = [&skin](Image& image, std::string_view name) {
            const Sprite sprite = skin.Find(name);
            // The fallback works sprite by sprite, so a skin may replace just one of the three
            // images. Atlas 0 is looked up only when something is missing.
            image.SetSprite(sprite ? sprite : SkinOf(0).Find(name));
        };
        dress(*slotMachineImage, SlotMachineSpriteName);
        dress(*maskUpperImage, UpperMaskSpriteName);
        dress(*maskLowerImage, LowerMaskSpriteName);
        // An atlas with no sprites at all shows location 0's images, so it gets that marker too. A
        // partly filled one keeps its own.
        ShowArrow(skin.Names().empty() ? 0 : locationId);
    }

    // Turns on the marker at this position and turns off the others. An id beyond the list hides
    // them all.
    void ShowArrow(int id) const {
        for (int index = 0; const auto& arrow : arrows) {
            arrow->SetActive(index++ == id);
        }
    }

    Ref<Image> slotMachineImage;
    Ref<Image> maskUpperImage;
    Ref<Image> maskLowerImage;
    /// The pay line's markers, one for each location.
    std::vector<Ref<Node>> arrows;
    GameManagerReference<LocationsProgress> _locationsController;
};

HOLLYFEN_COMPONENT(SlotMachineSkinChanger);

}  // namespace
}  // namespace hollyfen
