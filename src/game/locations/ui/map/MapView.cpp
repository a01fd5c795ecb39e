/*
 * Builds the map's cards when it starts: the menu configuration gives names and pictures, the
 * controller's configuration gives the girls, and the purchases give their progress. The cards go
 * to MapScrollView without pictures, which are looked up later through a guarded callback. A
 * choice comes back as onCellSelected and leads to LocationMenus::GoTo.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/text/Format.h"
#include "engine/draw/SpriteAtlas.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/map/LocationMenus.h"
#include "game/locations/ui/map/MapScrollView.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// Fills the map with a card for every location, and takes the player to the one chosen.
class MapView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("config", config);
        fields("locationsAtlas", locationsAtlas);
        fields("girlAvatarsAtlas", girlAvatarsAtlas);
        fields("scrollView", scrollView);
        fields("inputBlocker", inputBlocker);
        fields("locationCompletionAnimation", locationCompletionAnimation);
    }

private:
    void OnStarted() override {
        auto menu = LocationMenus::ReadConfig(config);
        if (!menu) {
            return;
        }
        // The cards are made before the configuration is moved into the picture callback, which
        // keeps it for later lookups; menu must not be read after that.
        std::vector<LocationItemCellDto> cards;
        cards.reserve(menu->locations.size());
        for (int index = 0; index < std::ssize(menu->locations); ++index) {
            cards.push_back(MakeCard(*menu, index));
        }
        // The pictures of the fifteen cards are found as each comes into sight, three or so at first.
        scrollView->UpdateData(std::move(cards),
                               Guarded(*this, [this, menu = std::move(*menu)](int index, LocationItemCellDto& card) {
                                   FindPictures(menu, index, card);
                               }));
        scrollView->ScrollTo(_locationsController->CurrentLocationIndex(), true);
        scrollView->onCellSelected.Add(*this, &MapView::OnCellSelected);
    }

    LocationItemCellDto MakeCard(const LocationsMenuConfig& menu, int index) const {
        const LocationsMenuItem& item = menu.locations[index];
        LocationItemCellDto card{index + 1, Translate(item.name), Sprite()};
        // A menu entry may have no match in the controller's configuration. Its card then gets no
        // progress and keeps its default state, since the choice between Normal and Locked below
        // is skipped.
        if (const LocationGirlsConfig* location = FindAt(_locationsController->Config().locations, index)) {
            for (const GirlView& girl : location->girls) {
                card.progress.push_back({ShareBought(index, girl.id), Sprite()});
            }
        }
        if (!card.progress.empty()) {
            card.state = index <= LastOpenIndex() ? LocationState::Normal : LocationState::Locked;
        }
        return card;
    }

    void FindPictures(const LocationsMenuConfig& menu, int index, LocationItemCellDto& card) const {
        card.image = locationsAtlas.Find(menu.locations[index].image);
        if (const LocationGirlsConfig* location = FindAt(_locationsController->Config().locations, index)) {
            // The progress list was filled from the same girls in the same order, so one index
            // serves both, and the double bound keeps the loop inside the shorter list. The
            // picture's name is avatarAlias with the girl's id put in.
            for (std::size_t girl = 0; girl < location->girls.size() && girl < card.progress.size(); ++girl) {
                card.progress[girl].image =
                    girlAvatarsAtlas.Find(FormatText(menu.avatarAlias, location->girls[girl].id));
            }
        }
    }

    float ShareBought(int locationIndex, int girlId) const {
        const auto stages = static_cast<float>(_purchases->GetStages(locationIndex, girlId).size());
        const auto bought = static_cast<float>(_purchases->GetCurrentStageIndex(locationIndex, girlId));
        // Dividing by at least 1 avoids a division by zero for a girl with no stages. With 8
        // stages and a current index of 2 the share is 0.25; an index past the last stage is held
        // at 1.
        return std::clamp(bought / std::max(stages, 1.0F), 0.0F, 1.0F);
    }

    /// The location that is about to be unlocked starts locked.
    int LastOpenIndex() const {
        // With a highest index of 5 during an unlocking, the result is 4, so card 5 starts Locked
        // and MapScrollView::Unlock can open it in view. Once the last location is completed,
        // nothing is held back.
        const bool unlocking =
            locationCompletionAnimation->IsActive() && !_locationsController->IsLastLocationCompleted();
        return _locationsController->MaxLocationIndex() - (unlocking ? 1 : 0);
    }

    void OnCellSelected(int index) const {
        // Input goes off before the signals are fired, so that a second press cannot choose
        // another card during the switch.
        inputBlocker->SetInteractive(false);
        LocationMenus::GoTo(index);
    }

    /// The name of the map's configuration.
    std::string config;
    SpriteAtlas locationsAtlas;
    SpriteAtlas girlAvatarsAtlas;
    Ref<MapScrollView> scrollView;
    Ref<Node> inputBlocker;
    /// Active while the map plays an unlocking.
    Ref<Node> locationCompletionAnimation;

    GameManagerReference<LocationsController> _locationsController;
    GameManagerReference<LocationPurchasesManager> _purchases;
};

}  // namespace

HOLLYFEN_COMPONENT(MapView);

}  // namespace hollyfen
