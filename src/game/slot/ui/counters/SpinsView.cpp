/*
 * Draws the energy amount, its bar and a second line that holds a countdown, a full notice or the
 * surplus. Wallet, flight, VIP and language events lead to `UpdateView`, which reads the maximum
 * and the shown amount and gives them to `Write`, at once or through a count. A purchase announced
 * by `AnimateSpinsViewSignal` takes another path: the next gain goes to `AnimateView`, which lands
 * it bit by bit. `_currentValue` is the number now on show, from which a count starts.
 */
#include "game/slot/ui/counters/SpinsView.h"

#include <algorithm>

#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/SecretRoomSignals.h"
#include "game/common/SlotAnimationManager.h"
#include "game/common/SlotSignals.h"
#include "game/common/VipSignals.h"
#include "game/common/ui/Countdown.h"
#include "game/common/ui/SlotOverlays.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/CountUp.h"
#include "game/slot/EnergyManager.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

constexpr Seconds CountTime = 0.4s;
constexpr Seconds PurchaseCountTime = 1.2s;
constexpr Seconds ShakeTime = 0.3s;
constexpr Seconds SettleTime = 0.05s;
constexpr Vec2 ShakeStrength = Vec2::All(20.0F);

}  // namespace

HOLLYFEN_COMPONENT(SpinsView);

void SpinsView::Describe(Fields& fields) {
    fields("spinsText", spinsText);
    fields("maximumText", maximumText);
    fields("additionalSpinsText", additionalSpinsText);
    fields("progressBar", progressBar);
    fields("timerTextAlias", timerTextAlias);
    fields("additionalEnergyTextAlias", additionalEnergyTextAlias);
    fields("fullEnergyTextAlias", fullEnergyTextAlias);
    fields("showsPurchases", showsPurchases);
}

void SpinsView::OnCreated() {
    // The place at rest is recorded before any shake, as `DoShake` has to bring the bar back to
    // it.
    _progressBarPosition = progressBar->GetNode().Position();
    Countdown& timer = Countdown::On(*additionalSpinsText);
    timer.SetPattern(ShortCountdownPattern);
    timer.SetWording([this](const std::string& time) {
        return Translate(timerTextAlias, _energyManager->TickEnergyAmount(), time);
    });
    UpdateView(false);

    Signals::Subscribe<TavelWalletUpdate>(*this, &SpinsView::OnWalletUpdated);
    Signals::Subscribe<AmountInFlightSignal>(*this, [this](const AmountInFlightSignal& flight) {
        if (flight.currencyType == TavelCurrencyType::Energy) {
            UpdateView(flight.landed);
        }
    });
    // This arms the view for one gain only: `AnimateView` disarms it again. A view without
    // `showsPurchases` is never armed.
    Signals::Subscribe<AnimateSpinsViewSignal>(*this, [this](const AnimateSpinsViewSignal& signal) {
        _isAnimated = showsPurchases && signal.value;
        _energyAnimationCallback = signal.callback;
    });

    const auto redraw = [this] { UpdateView(true); };
    Signals::Subscribe<VipClubLevelIncreaseSignal>(*this, redraw);
    Signals::Subscribe<VipClubLevelIncreaseAnimationSignal>(*this, redraw);
    Signals::Subscribe<VipClubUnlockedLocationSignal>(*this, redraw);
    Signals::Subscribe<VipClubUnlockedPurchaseSignal>(*this, redraw);
    Signals::Subscribe<VipClubUnlockedVideoSignal>(*this, redraw);
    Signals::Subscribe<TeacherBonusIncreaseSignal>(*this, redraw);
    Translation::Current().onLanguageChanged.Add(*this, redraw);
}

// `_maximum` is set before anything is written, since `Write` clamps to it and divides by it. A
// count that is cut short leaves its last number in `_currentValue`, so the next one goes on from
// there without a jump.
void SpinsView::UpdateView(bool animated) {
    if (_blocker) {
        return;
    }
    _count.Kill();
    _maximum = _energyManager->MaxEnergy();
    maximumText->SetText(fmt::format("/{}", _maximum));

    const BigInteger energy = _slotAnimationManager->ShownAmount(TavelCurrencyType::Energy);
    if (animated) {
        _count = CountUp(*this, _currentValue, energy, CountTime, [this](const auto& value) { Write(value); });
    } else {
        Write(energy);
    }
}

void SpinsView::UpdateViewBlocker(bool block) {
    // The flag is set first, so the call below does nothing when freezing and redraws with a count
    // when releasing.
    _blocker = block;
    UpdateView(true);
}

// A shake that is killed midway may leave the bar displaced, so each one ends with a short move to
// the recorded place.
void SpinsView::DoShake() {
    _shake.Kill();
    _shake = Sequence(*this)
                 .Append(Tween::Shake(*progressBar, ShakeTime, ShakeStrength))
                 .Append(Tween::Move(*progressBar, _progressBarPosition, SettleTime));
}

void SpinsView::OnWalletUpdated(const TavelWalletUpdate& update) {
    if (update.currencyType != TavelCurrencyType::Energy) {
        return;
    }
    // When armed, a gain of 5 flies in; otherwise it counts up. A loss of 1 is drawn at once
    // either way.
    if (_isAnimated && update.delta > 0) {
        AnimateView(update.delta);
    } else {
        UpdateView(update.delta > 0);
    }
}

// `purchase` lives in the coroutine's frame, so the callbacks may refer to it across both waits.
// For a gain of 50, one unit lands with the overlay and the other 49 are counted in over 1.2 s.
Task<> SpinsView::AnimateView(BigInteger gain) {
    // Disarming before the first wait sends a gain that arrives meanwhile down the ordinary path.
    _isAnimated = false;
    AmountInFlight purchase(TavelCurrencyType::Energy, gain);
    co_await GetManager<SlotOverlays>().purchasedEnergy->Play({gain}, Guarded(*this, [&] { purchase.Land(1); }));
    co_await CountInSteps(*this, purchase.Remaining(), PurchaseCountTime,
                          [&](const auto& step) { purchase.Land(step); });
    RunIfSet(_energyAnimationCallback);
}

// With a maximum of 50, an energy of 30 shows "30", a bar at 0.6 and the countdown. An energy of
// 65 shows "50", a full bar and a surplus of 15.
void SpinsView::Write(const BigInteger& energy) {
    _currentValue = energy;
    const int inBar = std::clamp(energy.ToInt32Clamped(), 0, _maximum);
    spinsText->SetText(std::to_string(inBar));
    progressBar->SetValue(static_cast<float>(inBar) / static_cast<float>(_maximum));
    // Below the most, the next energy counts down.
    Countdown& timer = Countdown::On(*additionalSpinsText);
    if (energy < _maximum) {
        // A count calls `Write` for every step, so a countdown that already runs is left alone.
        if (!timer.IsRunning()) {
            timer.Follow([this] { return _energyManager->TimeLeft(); });
        }
        return;
    }
    // The countdown sits on the same label, so it has to stop before another text is set there.
    timer.Stop();
    if (energy == _maximum) {
        additionalSpinsText->SetText(Translate(fullEnergyTextAlias));
    } else {
        additionalSpinsText->SetText(Translate(additionalEnergyTextAlias, energy - _maximum));
    }
}

}  // namespace hollyfen
