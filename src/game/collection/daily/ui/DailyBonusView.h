/*
 * Lays out the component that runs the daily wheel on screen. It overrides the creation and
 * per-frame hooks, takes its state as a DailyBonusState and works with three panels, for the free
 * spin, the bought spin and the prize. The turn is shaped by the count, duration, direction and
 * curve kept here.
 */
#pragma once

#include <vector>

#include "core/math/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/templates/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/common/DailyBonusSignals.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class DailyBonusManager;
class InAppPurchaseButton;
class LightBulbs;
class RewardView;
class SkeletonGraphic;
class SpinPanel;

/// The daily wheel: it offers the free spin, or a bought one while the timer runs, and turns to the drawn sector.
class DailyBonusView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void CreateRewards();
    void UpdateRewards() const;
    void UpdateState(DailyBonusState state);
    void ShowTimer(bool shown);
    float GetAngleForSector(int index) const;

    void OnSpinButtonClicked();
    void OnSpinCurrencyButtonClicked();
    void ApplyReward();
    // The duration comes by value, so the coroutine still has it after being suspended.
    Task<> PlaySpinAudio(Seconds duration);
    Task<> ShowerCoins();
    Task<> ChangeSkinAnimation();

    Ref<Node> wheel;
    Prefab rewardTemplate;
    Ref<Node> rewardsHolder;
    // Held as the base SpinPanel, so a derived panel's Show still runs, such as the one in
    // SpinForFreePanel that also switches the skin.
    Ref<SpinPanel> spinForFreePanel;
    Ref<SpinPanel> spinPurchasePanel;
    Ref<SpinPanel> collectPanel;
    Ref<InAppPurchaseButton> spinPurchaseButton;
    Ref<LightBulbs> bulbs;
    Ref<Node> priceText;
    Ref<Node> defaultPurchaseText;
    Ref<Node> connectionLostPurchaseText;
    /// Full turns before the drawn sector.
    int spinsCount = 0;
    Seconds spinDuration{};
    int direction = -1;
    Curve curve;
    Ref<Node> moneyParticles;
    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<Node> wheelCanvasGroup;
    AudioClip spinStartAudio;
    AudioClip spinLoopAudio;
    AudioClip spinOutAudio;

    GameManagerReference<DailyBonusManager> _dailyBonus;
    // Weak references do not keep the views alive, so an entry can go empty once its view is
    // destroyed.
    std::vector<Weak<RewardView>> _rewards;
    Tween _sequence;
    DailyBonusState _currentState = DailyBonusState::Default;
};

}  // namespace hollyfen
