/*
 * Connects the buttons over a location to its windows, and opens further windows when the scene
 * signals that a dialog was bought or that a girl should be dressed. Blocking travels as
 * BlockMainUISignal: the end of a gift or dice game sends it with false, and this component's own
 * subscription then enables the buttons. Enabling them, like switching location, restarts a
 * background task that works out purchase prices over several frames.
 */
#include "core/async/Wait.h"
#include "engine/ui/Button.h"
#include "game/common/GirlClothesList.h"
#include "game/common/LocationSignals.h"
#include "game/common/LocationsGirlsConfig.h"
#include "game/common/WindowsList.h"
#include "game/common/ui/MainScreen.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/framework/utilities/ListExtensions.h"
#include "game/framework/windows/IWindowManager.h"
#include "game/locations/LocationPurchasesManager.h"
#include "game/locations/LocationWindows.h"
#include "game/locations/LocationsController.h"
#include "game/locations/ui/chat/ChatButton.h"
#include "game/locations/ui/scene/LocationView.h"

namespace hollyfen {
namespace {

/// The buttons over the location's scene, and the windows that they and the scene's signals open.
class LocationUIView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("locationView", locationView);
        fields("locationPurchasesButton", locationPurchasesButton);
        fields("girlsFileButton", girlsFileButton);
        fields("chatButton", chatButton);
        fields("controls", controls);
    }

private:
    void OnCreated() override {
        locationPurchasesButton->onClick.Add(*this, &LocationUIView::OnLocationPurchasesClicked);
        girlsFileButton->onClick.Add(*this, [this] { _windowsManager->Open(WindowsList::GirlsFileWindow); });

        // Sent by LocationProgressView when a dialog is bought without the silent flag, so a
        // silent purchase opens no window.
        Signals::Subscribe<DialogPurchasedSignal>(*this, &LocationUIView::OnDialogPurchased);
        Signals::Subscribe<HideMainUISignal>(*this, &LocationUIView::Hide);
        Signals::Subscribe<ActivateDressingPanelSignal>(*this, &LocationUIView::ActivateDressingPanel);
        // The photo's flight disables just the purchases button. GiftAnimationComplete, sent when
        // the photo lands, leads to OnStageShown and enables it again together with the others.
        Signals::Subscribe<PhotoAnimationStarted>(*this, [this] { locationPurchasesButton->SetInteractable(false); });
        Signals::Subscribe<GiftAnimationComplete>(*this, &LocationUIView::OnStageShown);
        Signals::Subscribe<DiceGameComplete>(*this, &LocationUIView::OnStageShown);
        Signals::Subscribe<SwitchLocationSignal>(*this, &LocationUIView::PreparePricesAhead);
        Signals::Subscribe<BlockMainUISignal>(
            *this, [this](const BlockMainUISignal& signal) { EnableButtons(!signal.value); });

        const GameManagerReference<IMainUI> mainUi;
        EnableButtons(!mainUi || mainUi->IsMainUiUnInteractable());
    }

    void OnLocationPurchasesClicked() const {
        // Only the scene moves a girl's counters, so a stage bought without it would be lost.
        if (const auto* girls = locationView->GirlViews(); girls != nullptr && locationView->HasScene()) {
            _windowsManager->Open(WindowsList::LocationPurchasesWindow, {*girls});
        }
    }

    void OnDialogPurchased(const DialogPurchasedSignal& signal) const {
        using Argument = WindowArgs::Argument;
        const GirlView* girl = FindBy(*locationView->GirlViews(), &GirlView::id, signal.girlId);
        const ClothesItemsListConfig* clothes = locationView->GetClothes(signal.girlId);
        // The window takes its arguments by position: girl, clothes, dialog id. A missing girl or
        // wardrobe is passed as an explicit null so that the dialog id stays third.
        _windowsManager->Open(WindowsList::DialogWindow,
                              {girl != nullptr ? Argument(*girl) : Argument(nullptr),
                               clothes != nullptr ? Argument(*clothes) : Argument(nullptr), signal.dialogId});
    }

    void ActivateDressingPanel(const ActivateDressingPanelSignal& signal) const {
        _windowsManager->Open(WindowsList::DressingWindow, {signal.girlId});
    }

    // A value of true hides, hence the negation. The chat button is switched through its own
    // Activate, apart from the controls node.
    void Hide(const HideMainUISignal& signal) const {
        controls->SetActive(!signal.value);
        chatButton->Activate(!signal.value);
    }

    // Goes out as a signal instead of a direct call to EnableButtons, so whatever else listens to
    // BlockMainUISignal is released too.
    void OnStageShown() const { Signals::Fire(BlockMainUISignal{false}); }

    void EnableButtons(bool enabled) {
        locationPurchasesButton->SetInteractable(enabled);
        girlsFileButton->SetInteractable(enabled);
        chatButton->EnableBtn(enabled);
        // The purchases window can be opened from now on, so this is the time to get its prices
        // ready.
        if (enabled) {
            PreparePricesAhead();
        }
    }

    void PreparePricesAhead() {
        // The running task keeps the location index it started with, so after a switch it would go
        // on with the old location. Cancelling it also keeps two runs from working side by side.
        _preparingPrices.Cancel();
        _preparingPrices = PreparePrices();
    }

    /// The purchases window shows each girl's next price as it opens, and each is a formula to work out: they are
    /// worked out while the buttons wait for a tap, one a frame, once the location's scene is there.
    Task<> PreparePrices() {
        // Both managers are needed below; without either there is nothing to prepare.
        if (!_purchases || !_locations) {
            co_return;
        }
        // Lets the frame that enabled the buttons or switched the location finish before the work
        // begins.
        co_await NextFrame();
        co_await WaitUntil([this] { return locationView->HasScene(); });
        // Read after the wait, when the scene is there, and kept for the whole run.
        const int location = _locations->CurrentLocationIndex();
        // The number of girls limits the passes: with 3 girls there are at most 3 prices, spread
        // over 3 frames. The loop ends sooner when PrepareNextPrice returns false.
        for (std::size_t girl = 0; girl < _purchases->GetGirls(location).size(); ++girl) {
            co_await NextFrame();
            if (!_purchases->PrepareNextPrice(location)) {
                co_return;
            }
        }
    }

    Ref<LocationView> locationView;
    Ref<Button> locationPurchasesButton;
    Ref<Button> girlsFileButton;
    Ref<ChatButton> chatButton;
    /// Everything that hides with the main screen's interface. The free coins follow it by themselves.
    Ref<Node> controls;

    GameManagerReference<IWindowManager> _windowsManager;
    GameManagerReference<LocationPurchasesManager> _purchases;
    GameManagerReference<LocationsController> _locations;
    // Kept as a member so that PreparePricesAhead can cancel the run in progress.
    Task<> _preparingPrices;
};

}  // namespace

HOLLYFEN_COMPONENT(LocationUIView);

}  // namespace hollyfen
