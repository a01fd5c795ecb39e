/*
 * Ties the free-video button to coins. Activate and HideMainUISignal both set the same hidden
 * flag, so the later of them decides. A watched video credits the ladder's current step, advances
 * the ladder and plays the coin overlay, whose callback opens the window again.
 */
#include "game/slot/ui/refill/FreeMoneyButton.h"

#include "core/Log.h"
#include "game/common/PlayerProgress.h"
#include "game/common/SlotSignals.h"
#include "game/common/TavelWallet.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/framework/FrameworkSignals.h"
#include "game/framework/Signals.h"
#include "game/slot/SlotWindows.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(FreeMoneyButton);

FreeMoneyButton::FreeMoneyButton() : FreeVideoButton(VideoCooldownObjectType::Money, WindowsList::FreeMoneyWindow) {}

void FreeMoneyButton::Activate(bool activate) {
    _isHidden = !activate;
    UpdateVisibility();
}

void FreeMoneyButton::OnCreated() {
    FreeVideoButton::OnCreated();
    Signals::Subscribe<FreeMoneyButtonUpdatedSignal>(*this, &FreeMoneyButton::UpdateVisibility);
    Signals::Subscribe<HideMainUISignal>(*this, [this](const HideMainUISignal& signal) { Activate(!signal.value); });
}

bool FreeMoneyButton::IsWanted() const {
    return GetManager<TutorialProgress>().TutorialCompleted();
}

void FreeMoneyButton::OnRewardReceived() {
    const WatchLadder ladder = Ladder();
    const std::optional<BigInteger> step = ladder.CurrentAmount();
    // No current step means nothing to pay, so the ladder stays where it is and no overlay starts.
    if (!step) {
        Log::Error("[FreeMoneyButton] Current reward index = {}, Rewards list size = {}", ladder.Step(), ladder.Size());
        return;
    }
    const BigInteger coins = *step;
    // Watched, so credited at once: the overlay only shows the coins arriving.
    GetManager<TavelWallet>().Increase(TavelCurrencyType::Money, coins);
    // Advanced before the overlay starts, since OpenWindow reads the step anew and must offer the
    // next one.
    ladder.Advance();
    Signals::Fire<FreeMoneyButtonUpdatedSignal>();
    GetManager<SlotOverlays>().coins->StartAnimation(Guarded(*this, [this] { OpenWindow(); }), {},
                                                     {.amount = coins, .displayOnly = true});
}

}  // namespace hollyfen
