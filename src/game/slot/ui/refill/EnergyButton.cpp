#include "core/Log.h"
#include "core/async/Wait.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/slot/SlotWindows.h"
#include "game/slot/ui/refill/FreeVideoButton.h"

namespace hollyfen {
namespace {

constexpr int LowEnergy = 10;

/// Offers energy for a video when the player is nearly out of it, in the daily bonus button's place.
class EnergyButton final : public FreeVideoButton {
public:
    EnergyButton() : FreeVideoButton(VideoCooldownObjectType::Energy, WindowsList::FreeEnergyWindow) {}

    void Describe(Fields& fields) override { fields("dailyBonusButton", dailyBonusButton); }

private:
    void OnCreated() override {
        FreeVideoButton::OnCreated();
        Signals::Subscribe<FreeEnergyButtonUpdatedSignal>(*this, &EnergyButton::UpdateVisibility);
        Signals::Subscribe<TavelWalletUpdate>(*this, &EnergyButton::UpdateVisibility);
        Signals::Subscribe<UIContainerSwitchSignal>(*this, &EnergyButton::UpdateVisibility);
        Signals::Subscribe<HideMainUISignal>(*this, &EnergyButton::OnHideMainUI);
    }

    Task<> OnHideMainUI(HideMainUISignal signal) {
        _isHidden = signal.value;
        // The daily bonus button answers the same signal, and has the first claim on the place.
        co_await NextFrame();
        UpdateVisibility();
    }

    bool IsWanted() const override {
        return _wallet->GetCurrency(TavelCurrencyType::Energy) < LowEnergy &&
               !(dailyBonusButton && dailyBonusButton->IsActive());
    }

    void OnRewardReceived() override {
        // Watched, so credited at once: the overlay only shows the energy arriving.
        const WatchLadder ladder = Ladder();
        const std::optional<BigInteger> step = ladder.CurrentAmount();
        if (!step) {
            Log::Error("[EnergyButton] Current reward index = {}, Rewards list size = {}", ladder.Step(),
                       ladder.Size());
            return;
        }
        const BigInteger energy = *step;
        _wallet->Increase(TavelCurrencyType::Energy, energy);
        ladder.Advance();
        GetManager<SlotOverlays>().energy->StartAnimation(
            Guarded(*this, [] { Signals::Fire<FreeEnergyButtonUpdatedSignal>(); }), {},
            {.amount = energy, .displayOnly = true});
    }

    OptionalRef<Node> dailyBonusButton;
    GameManagerReference<TavelWallet> _wallet;
};

HOLLYFEN_COMPONENT(EnergyButton);

}  // namespace
}  // namespace hollyfen
