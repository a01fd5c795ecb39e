#pragma once

#include <string>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class EnergyManager;
class Label;
class Slider;
class SlotAnimationManager;
struct TavelWalletUpdate;

/// The energy bar. Its second line shows the time to the next tick below the maximum, and the surplus above it.
class SpinsView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing while frozen.
    void UpdateView(bool animated);
    /// Freezes the view, or releases and redraws it.
    void UpdateViewBlocker(bool block);
    /// Each arriving energy icon jolts the bar.
    void DoShake();

private:
    void OnCreated() override;
    void OnWalletUpdated(const TavelWalletUpdate& update);
    /// Shows purchased energy, which is in the wallet already, flying in.
    Task<> AnimateView(BigInteger gain);
    void Write(const BigInteger& energy);

    Ref<Label> spinsText;
    Ref<Label> maximumText;
    Ref<Label> additionalSpinsText;
    Ref<Slider> progressBar;
    std::string timerTextAlias;
    std::string additionalEnergyTextAlias;
    std::string fullEnergyTextAlias;
    /// Only the main screen's bar shows purchases; the copies inside overlays just follow.
    bool showsPurchases = false;

    GameManagerReference<EnergyManager> _energyManager;
    GameManagerReference<SlotAnimationManager> _slotAnimationManager;
    Vec2 _progressBarPosition;
    BigInteger _currentValue;
    int _maximum = 0;
    bool _blocker = false;
    bool _isAnimated = false;
    Action _energyAnimationCallback;
    Tween _count;
    Tween _shake;
};

}  // namespace hollyfen
