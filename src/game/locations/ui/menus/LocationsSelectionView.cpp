/*
 * Fills a carousel with one numbered card for each location of a menu configuration. On start, the
 * view reads the configuration, turns its locations into plain card data, hands the list to the
 * scroll view and scrolls to the first card. The scroll view keeps the list, because the carousel
 * names a card only by index when it shows one, and the card is filled at that moment. Pressing a
 * card scrolls to it and does nothing more.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/draw/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/framework/ui/Carousel.h"
#include "game/locations/ui/map/LocationMenus.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds ScrollTime = 0.4s;

struct LocationsSelectionCellDto {
    int counter = 0;
    std::string name;
    Sprite image;
};

/// One card of the browsing carousel.
class LocationsSelectionScrollViewCell final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("button", button);
        fields("title", title);
        fields("counter", counter);
        fields("background", background);
    }

    void UpdateContent(const LocationsSelectionCellDto& data) const {
        title->SetText(data.name);
        // Pads to two digits: 3 reads "03", 12 reads "12", and 120 would keep all three.
        counter->SetText(fmt::format("{:02}", data.counter));
        background->SetSprite(data.image);
    }

    Event<>& OnPressed() const { return button->onClick; }

private:
    Ref<Button> button;
    Ref<Label> title;
    Ref<Label> counter;
    Ref<Image> background;
};

/// Cards that come to the middle when they are pressed.
class LocationsSelectionScrollView final : public Component {
public:
    void Describe(Fields& fields) override { fields("scrollPositionController", scrollPositionController); }

    void UpdateData(std::vector<LocationsSelectionCellDto> cards) {
        _cards = std::move(cards);
        // The cards are stored before the count changes, so that a card shown from here on finds
        // its entry in _cards.
        scrollPositionController->SetCount(static_cast<int>(_cards.size()));
    }

    void ScrollTo(int index) const { scrollPositionController->ScrollTo(index, ScrollTime); }

private:
    void OnCreated() override { scrollPositionController->onCardShown.Add(*this, &LocationsSelectionScrollView::Show); }

    void Show(Node* card, int index) {
        auto& cell = card->Require<LocationsSelectionScrollViewCell>();
        cell.UpdateContent(_cards[index]);
        // The same node may be shown again for another index. Were the earlier handler kept, a
        // card that went from index 2 to index 5 would scroll to both when pressed.
        cell.OnPressed().RemoveAll(*this);
        cell.OnPressed().Add(*this, [this, index] { ScrollTo(index); });
    }

    Ref<Carousel> scrollPositionController;
    std::vector<LocationsSelectionCellDto> _cards;
};

/// The locations as a carousel that only browses, from before the map.
class LocationsSelectionView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("scrollView", scrollView);
        fields("config", config);
        fields("locationsAtlas", locationsAtlas);
    }

private:
    void OnStarted() override {
        const auto menu = LocationMenus::ReadConfig(config);
        if (!menu) {
            return;
        }
        std::vector<LocationsSelectionCellDto> cards;
        // Numbers start at 1 while carousel indices start at 0, so the card at index 0 reads "01".
        for (int number = 1; const LocationsMenuItem& location : menu->locations) {
            cards.push_back({number++, Translate(location.name), locationsAtlas.Find(location.image)});
        }
        scrollView->UpdateData(std::move(cards));
        scrollView->ScrollTo(0);
    }

    Ref<LocationsSelectionScrollView> scrollView;
    /// The name of the configuration.
    std::string config;
    SpriteAtlas locationsAtlas;
};

}  // namespace

HOLLYFEN_COMPONENT(LocationsSelectionScrollViewCell);
HOLLYFEN_COMPONENT(LocationsSelectionScrollView);
HOLLYFEN_COMPONENT(LocationsSelectionView);

}  // namespace hollyfen
