/*
 * Sells or gives energy through the shared refill window and counts down the time reported by the
 * energy manager. Init prices the offer from the store and hooks the purchase events, while the
 * base class runs the pages and calls PayVideo after a video. The _purchasing flag decides who
 * fires the starter pack signal: OnClose when no purchase is under way, otherwise the callback
 * sent along with the spins view signal.
 */
#include <string>

#include "core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/ShopSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/InAppPurchaseButton.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/Signals.h"
#include "game/framework/config/ConfigManager.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/slot/EnergyManager.h"
#include "game/slot/ui/refill/OutOfCurrencyWindow.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr std::string_view OverlayTag = "free_energy_animation";
/// Shown while the store cannot say what the product pays.
constexpr int UsualPurchaseAmount = 60;

BigInteger PurchaseAmount(const std::string& productId) {
    const auto product = Store::Current().FindProduct(productId);
    // Only the first payout is read. A product that the store does not know, or one with no
    // payouts, gives 60.
    return product && !product->payouts.empty() ? BigInteger::FromDouble(product->payouts.front().quantity)
                                                : UsualPurchaseAmount;
}

/// Offers energy when a spin costs more than the player has. The store credits a purchase, and the energy bar shows it.
class OutOfEnergyWindow final : public OutOfCurrencyWindow {
public:
    OutOfEnergyWindow() : OutOfCurrencyWindow(VideoCooldownObjectType::Energy) {}

    void Describe(Fields& fields) override {
        OutOfCurrencyWindow::Describe(fields);
        fields("timerText", timerText);
        fields("timerTextAlias", timerTextAlias);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        OutOfCurrencyWindow::Init(windows, args);
        // The configuration must be there by the time the window opens, because value() throws on
        // an empty result.
        const std::string productId = GetManager<ConfigManager>()
                                          .TryGetConfig<FreeEnergyWatchConfig>(FreeEnergyWatchConfig::ConfigName)
                                          .value()
                                          .productId;
        Offer(productId, PurchaseAmount(productId));
        iapButton->GetButton().onClick.Add(*this, &OutOfEnergyWindow::OnPurchaseStarted);
        // Goes straight to CloseForGood, so that a finished purchase does not lead on to the video
        // page as an ordinary close request could.
        iapButton->onPurchaseComplete.Add(*this, &OutOfEnergyWindow::CloseForGood);
        iapButton->onPurchaseFailed.Add(*this, &OutOfEnergyWindow::OnPurchaseFailed);
        Countdown& timer = Countdown::On(*timerText);
        timer.SetPattern(ShortCountdownPattern);
        timer.SetWording([this](const std::string& time) { return Translate(timerTextAlias, time); });
        // Takes a function and not a number, so the time left can be read afresh from the energy
        // manager.
        timer.Follow([this] { return _energyManager->TimeLeft(); });
    }

private:
    void OnClose() override {
        // After a purchase the starter pack waits until the energy has been seen to arrive.
        if (!_purchasing) {
            Signals::Fire<TryShowStarterPackSignal>();
        }
        OutOfCurrencyWindow::OnClose();
    }

    void OnPurchaseStarted() {
        // Set at the click and not at completion, so a window closed in the middle of a purchase
        // also leaves the starter pack to the animation's callback.
        _purchasing = true;
        Signals::Fire(AnimateSpinsViewSignal{true, [] { Signals::Fire<TryShowStarterPackSignal>(); }});
    }

    void OnPurchaseFailed() {
        // With the flag down, closing the window fires the starter pack signal again. The empty
        // callback matters for the same reason: the signal must not come from both places.
        _purchasing = false;
        Signals::Fire(AnimateSpinsViewSignal{false, {}});
    }

    Task<> PayVideo(BigInteger amount, WatchLadder ladder) override {
        // Watched, so credited at once: the overlay only shows the energy arriving.
        ladder.Advance();
        GetManager<TavelWallet>().Increase(TavelCurrencyType::Energy, amount);
        if (auto* energyAnimation = FindTagged<SlotAnimation>(OverlayTag)) {
            co_await energyAnimation->Play({.amount = amount, .displayOnly = true});
        } else {
            // A missing overlay costs the player nothing but the show, as the wallet has been
            // credited above. The task then ends and the base class closes the window.
            Log::Error("FreeEnergyAnimation animation object not found");
        }
    }

    Ref<Label> timerText;
    std::string timerTextAlias;
    GameManagerReference<EnergyManager> _energyManager;
    // True from the click on the purchase button until a failure. A successful purchase leaves it
    // set, which OnClose relies on.
    bool _purchasing = false;
};

HOLLYFEN_COMPONENT(OutOfEnergyWindow);

}  // namespace
}  // namespace hollyfen
