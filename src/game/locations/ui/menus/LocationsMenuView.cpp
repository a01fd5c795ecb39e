/*
 * Rebuilds a list of locations when the menu is activated and keeps one item highlighted. A press
 * on another item scrolls the selection menu; that menu reports the new index through
 * onIndexUpdated, and Highlight then moves the mark. The highlighted index outlives a rebuild, and
 * _locationItems must stay in the configuration's order.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/draw/SpriteAtlas.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/locations/ui/map/LocationMenus.h"
#include "game/locations/ui/menus/SelectionMenuView.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

/// One location in the list menu, which stands out while it is selected.
class LocationsMenuItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("image", image);
        fields("counter", counter);
        fields("locationName", locationName);
        fields("animationDuration", animationDuration);
        fields("normalScale", normalScale);
        fields("selectedScale", selectedScale);
        fields("normalFade", normalFade);
        fields("selectedFade", selectedFade);
    }

    void Show(int number, std::string name, Sprite picture) const {
        // Pads to two digits: 3 becomes 03, and 12 stays 12.
        counter->SetText(fmt::format("{:02}", number));
        locationName->SetText(std::move(name));
        image->SetSprite(picture);
    }

    void SetSelected(bool selected, bool animated) const {
        const float scale = selected ? selectedScale : normalScale;
        const float alpha = selected ? selectedFade : normalFade;
        // Earlier tweens are stopped first, or one still running would go on changing the scale or
        // alpha set below.
        Tween::KillAll(GetNode());
        if (animated) {
            Tween::Scale(*this, scale, animationDuration);
            Tween::Fade(GetNode(), alpha, animationDuration);
        } else {
            GetNode().SetScale(scale);
            GetNode().SetAlpha(alpha);
        }
    }

    Event<> onClicked;

private:
    void OnCreated() override {
        GetNode().Require<Button>().onClick.Add(*this, [this] { onClicked.Raise(); });
    }

    Ref<Image> image;
    Ref<Label> counter;
    Ref<Label> locationName;
    Seconds animationDuration = 0.2s;
    float normalScale = 1.0F;
    float selectedScale = 1.0F;
    float normalFade = 1.0F;
    float selectedFade = 1.0F;
};

/// The locations as a plain list, from before the map. A press selects an item, and a second press goes there.
class LocationsMenuView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("selectionMenuView", selectionMenuView);
        fields("config", config);
        fields("locationsAtlas", locationsAtlas);
        fields("content", content);
        fields("locationsMenuViewTemplate", locationsMenuViewTemplate);
    }

private:
    // Subscribed here and not in OnActivated, which may run many times and would add the handler
    // again.
    void OnCreated() override { selectionMenuView->onIndexUpdated.Add(*this, &LocationsMenuView::Highlight); }

    void OnActivated() override {
        // The configuration is read before anything is cleared, so a failed lookup leaves the
        // earlier list in place.
        const auto menu = LocationMenus::ReadConfig(config);
        if (!menu) {
            return;
        }
        content->DestroyChildren();
        // AddItem numbers items by the size of this list, so it must be emptied along with the
        // nodes.
        _locationItems.clear();
        for (const LocationsMenuItem& location : menu->locations) {
            AddItem(location);
        }
    }

    void AddItem(const LocationsMenuItem& location) {
        // The size before the item is added is its position: the first gets 0 and shows number 1.
        const int index = static_cast<int>(_locationItems.size());
        auto& item = locationsMenuViewTemplate.Instantiate<LocationsMenuItemView>(*content);
        item.Show(index + 1, Translate(location.name), locationsAtlas.Find(location.image));
        item.SetSelected(index == _index, false);
        item.onClicked.Add(*this, [this, index] { OnItemClicked(index); });
        _locationItems.emplace_back(item);
    }

    void OnItemClicked(int index) const {
        if (index == _index) {
            Log::Info("Go to location#{}", index);
            LocationMenus::GoTo(index);
        } else {
            // The highlight is not changed here; it follows when the selection menu reports the
            // index.
            selectionMenuView->ScrollTo(index);
        }
    }

    void Highlight(int index) {
        if (index != _index) {
            // The exchange stores the new index and hands back the old one: from 2 to 5, item 2
            // returns to normal and item 5 stands out. An index that has no item makes at() throw,
            // so the list must be filled first.
            _locationItems.at(std::exchange(_index, index))->SetSelected(false, true);
            _locationItems.at(index)->SetSelected(true, true);
        }
    }

    Ref<SelectionMenuView> selectionMenuView;
    /// The name of the configuration.
    std::string config;
    SpriteAtlas locationsAtlas;
    Ref<Node> content;
    Prefab locationsMenuViewTemplate;

    // The nodes belong to content and are destroyed there on a rebuild, so the list holds them
    // weakly.
    std::vector<Weak<LocationsMenuItemView>> _locationItems;
    int _index = 0;
};

/// Marks where a list item's progress goes.
class LocationsMenuProgressView final : public Component {};

}  // namespace

HOLLYFEN_COMPONENT(LocationsMenuItemView);
HOLLYFEN_COMPONENT(LocationsMenuView);
HOLLYFEN_COMPONENT(LocationsMenuProgressView);

}  // namespace hollyfen
