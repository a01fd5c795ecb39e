#pragma once

#include <string>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/tween/Tween.h"
#include "game/common/SlotSignals.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Label;
class LocationsProgress;
class Slider;
class TavelWallet;

/// Shows Gold against a target that grows with the locations, and on `JackpotRewardSignal` pays a jackpot for each
/// time that it is full. It gives way to the event bar while a slot event runs.
class JackpotProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    BigInteger Reward() const;
    float CurrentValue() const;
    int MaxValue() const { return _maxValue; }

    /// A value above the maximum is shown only when `instant`.
    void SetValue(int value, bool instant);
    /// Fills the bar slowly, with a counting text.
    Tween StartAnimation(int endValue);
    /// Lifts the bar above the overlays while items fly to it.
    void OverrideSorting(bool enable) const;

private:
    void OnCreated() override;
    void OnUpdate() override;
    void UpdateMaximum();
    void UpdateValue();
    int Gold() const;
    void Slide(int value, Seconds overshootTime, Seconds settleTime);
    void WriteProgress(const BigInteger& value) const;
    Task<> AddReward(JackpotRewardSignal signal);

    Ref<Slider> slider;
    Ref<Label> progressText;
    std::string progressAlias;
    int liftedOrder = 1;

    GameManagerReference<TavelWallet> _wallet;
    GameManagerReference<LocationsProgress> _locationsController;
    Vec2 _startPosition;
    int _maxValue = 0;
    int _prevValue = -1;
    Tween _motion;
    /// While jackpots are paid the bar shows their count, not the wallet's Gold.
    bool _paying = false;
};

}  // namespace hollyfen
