/*
 * Looks up the panel config and the girl's progress, selects her in the location, fills the panel
 * and passes each flip on as an UpdateClothesSignal. The window changes no clothes itself. What
 * Init does to the main UI and to her selection is undone when closing is requested.
 */
#include <string>

#include "core/Log.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/windows/UIWindow.h"
#include "game/locations/LocationsController.h"
#include "game/locations/dressing/DressingPanelItemsListConfig.h"
#include "game/locations/ui/dressing/DressingPanel.h"

namespace hollyfen {
namespace {

/// A girl's wardrobe, beside her in her location. It is opened with her id.
class DressingWindow final : public UIWindow {
public:
    void Describe(Fields& fields) override {
        UIWindow::Describe(fields);
        fields("configName", configName);
        fields("dressingPanel", dressingPanel);
    }

    void Init(IWindowManager& /*windows*/, const WindowArgs& args) override {
        _girlId = args.GetOr<int>(0);
        const auto config = GetManager<ConfigManager>().TryGetConfig<DressingPanelItemsListConfig>(configName);
        if (!config) {
            Log::Error("[ActivateDressingPanel] {} IS NULL", "_dressingPanelConfig");
            return;
        }
        const Progress* girl = GetManager<LocationsController>().Progress().FindGirl(_girlId);
        if (girl == nullptr) {
            Log::Error("[ActivateDressingPanel] id = {}, skins IS NULL", _girlId);
            return;
        }
        // Comes after both lookups, so an opening that fails hides nothing and selects nobody.
        SelectGirl(true);
        // The config is a local of Init, so the panel must not keep a reference to it; its
        // listeners hold copies of the item types.
        dressingPanel->Initialize(*config, *girl);
        dressingPanel->onItemSelected.Add(
            *this, [this](ClothesItemType type) { Signals::Fire(UpdateClothesSignal{_girlId, type}); });
        dressingPanel->SetActive(true);
    }

    void Back() override { Close(); }

private:
    void OnCloseRequested() override {
        SelectGirl(false);
        UIWindow::OnCloseRequested();
    }

    // One flag drives both signals: true hides the main UI and selects the girl, false reverses
    // both.
    void SelectGirl(bool selected) const {
        Signals::Fire(HideMainUISignal{selected});
        Signals::Fire(LocationGirlSelectedSignal{.girlId = _girlId, .isSelected = selected});
    }

    std::string configName;
    Ref<DressingPanel> dressingPanel;

    int _girlId = 0;
};

}  // namespace

HOLLYFEN_COMPONENT(DressingWindow);

}  // namespace hollyfen
