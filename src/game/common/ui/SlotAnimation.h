#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameManagerReference.h"

namespace hollyfen {

class Button;
class Image;
class SlotAnimationManager;

/// The base of the full-screen reward overlays. An overlay lies inactive in its template until it is started, and
/// one that is started while it plays takes its turn afterwards.
///
///     co_await moneyAnimation->Play({coins}, Guarded(*this, [=] { Credit(coins); }));
class SlotAnimation : public Component {
public:
    /// What to show. Each overlay reads the fields that concern it.
    struct Parameters {
        BigInteger amount;
        /// Shown on a line of their own once the VIP club is unlocked.
        std::optional<int> vipPoints{};
        /// A translation key in place of the overlay's own title.
        std::string titleKey{};
        /// The caller has credited the amount already. The overlay credits nothing, and the counters leave the amount
        /// out until it is seen to arrive.
        bool displayOnly = false;
        bool blockUI = true;
    };

    void Describe(Fields& fields) override;

    /// `addRewardCallback` runs at the moment when the overlay deems the reward credited, unless the overlay credits
    /// it itself; `callback` runs once it has hidden itself. Either may be empty.
    virtual void StartAnimation(Action callback, Action addRewardCallback, Parameters parameters);

    /// `StartAnimation` as a task that ends where `callback` would run.
    Task<> Play(Parameters parameters, Action addRewardCallback = {});

    bool IsPlaying() const { return _run.IsRunning(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    /// All that happens between the start and the overlay's hiding.
    virtual Task<> Animate(Parameters parameters, Action addRewardCallback) = 0;
    /// A tap anywhere on the overlay. The base ends `WaitForTap`.
    virtual void OnBackgroundClicked() { _tap.Complete(); }

    /// Marks an overlay as up, activates this one and dims the screen.
    Tween Show(Seconds time);
    Tween FadeBackground(Seconds time) const;
    /// Marks that no overlay is up.
    void OnComplete() const;
    /// Taps before this call are ignored.
    Task<> WaitForTap();

    /// "+25", or the translation of the alias around that.
    static std::string GetLocalizedString(const BigInteger& totalReward, std::string_view rewardTextAlias = {});

    Ref<Image> backgroundImage;

private:
    Task<> Run(Task<> previousRun, Action callback, Action addRewardCallback, Parameters parameters);

    Ref<Button> backgroundButton;
    /// The backdrop's alpha when fully shown.
    float endValue = 0.6F;

    GameManagerReference<SlotAnimationManager> _slotAnimationManager;
    Task<> _run;
    Completion<> _tap;
};

}  // namespace hollyfen
