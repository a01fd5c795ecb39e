/*
 * Takes a star rating, leads the player to the store or to support, and then hands out the energy.
 * OnStarClicked is the main path: it accepts one rating, records a debt, awaits the chosen route,
 * pays and closes. On the store route OnPauseChanged and a timeout both work through
 * _backFromStore, and whichever comes first lets the path go on. _debt is shared between them, so
 * its value must be current whenever the path resumes.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/ui/SlotAnimation.h"
#include "game/framework/OwedRewards.h"
#include "game/framework/windows/AnimatedWindow.h"
#include "game/framework/windows/TaskUtils.h"
#include "game/framework/windows/WindowAnimators.h"
#include "game/startup/RateUsReward.h"
#include "game/startup/StartupWindows.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/translation/Translation.h"

namespace hollyfen {
namespace {

// One round of a star's pulse lasts 1.75 s: a wait of 0.35 s, then 0.7 s towards each colour.
constexpr Seconds PulseTime = 0.7s;
/// A desktop opens the store's page without pausing the game.
constexpr Seconds PauseTimeout = 1s;

/// Asks for one to five stars. A low rating leads to support and a high one to the store; either is thanked with
/// energy.
class RateUsWindow final : public AnimatedWindow {
public:
    void Describe(Fields& fields) override {
        AnimatedWindow::Describe(fields);
        fields("stars", stars);
        fields("animatedStars", animatedStars);
        fields("litStars", litStars);
        fields("startColor", startColor);
        fields("endColor", endColor);
        fields("supportWindowTitleAlias", supportWindowTitleAlias);
        fields("contentAnimator", contentAnimator);
        fields("energyAnimation", energyAnimation);
    }

    void Init(IWindowManager& windows, const WindowArgs& args) override {
        AnimatedWindow::Init(windows, args);
        for (const auto& image : animatedStars) {
            _pulses.push_back(AnimateStar(*image));
        }
        for (std::size_t index = 0; index < stars.size(); ++index) {
            stars[index]->onClick.Add(*this, [this, index] { OnStarClicked(index + 1); });
        }
    }

private:
    // The tween loops until it is killed, and its OnKill then hides the pulsing image, so killing
    // _pulses is all that OnStarClicked needs to do.
    Tween AnimateStar(Image& image) const {
        image.SetColor(startColor);
        return Sequence(*this)
            .AppendInterval(PulseTime / 2)
            .Append(Tween::Tint(image, endColor, PulseTime).SetEase(Ease::OutSine))
            .Append(Tween::Tint(image, startColor, PulseTime).SetEase(Ease::OutSine))
            .SetLoops(Tween::Forever)
            .OnKill(image, [&image] { image.SetEnabled(false); });
    }

    Task<> OnStarClicked(std::size_t rating) {
        // The order matters: while the window is closing, _rated stays untouched. Otherwise the
        // first tap sets it and any later one ends here.
        if (IsClosing() || std::exchange(_rated, true)) {
            co_return;
        }
        std::ranges::for_each(_pulses, &Tween::Kill);
        for (std::size_t index = 0; index < litStars.size(); ++index) {
            // Ratings start at 1 and indices at 0, so a rating of 3 lights stars 0, 1 and 2.
            litStars[index]->SetActive(index < rating);
        }
        // Recorded before the player is sent away, because OnPauseChanged may have to pay it
        // during the trip.
        _debt = RateUsReward::Owe();
        co_await (RateUsReward::LeadsToStore(rating) ? OpenRateAppWindow() : OpenSupportWindow());
        OwedRewards::Pay(_debt);
        co_await energyAnimation->Play({.amount = RateUsReward::Energy, .displayOnly = true});
        // Calls the base version directly, since this class's override ignores requests once a
        // star is chosen.
        AnimatedWindow::OnCloseRequested();
    }

    /// Once a star is chosen the window closes by itself, after the reward.
    void OnCloseRequested() override {
        if (!_rated) {
            AnimatedWindow::OnCloseRequested();
        }
    }

    Task<> OpenSupportWindow() {
        co_await HideContent();
        co_await ShowWindow(WindowsList::SupportWindow, {Translate(supportWindowTitleAlias)});
    }

    Task<> OpenRateAppWindow() {
        const BuildSettings& settings = BuildSettings::Current();
        const bool android = Device::Current().platform == DevicePlatform::Android;
        // Has to exist before the link is opened: OnPauseChanged takes a pause for a store trip
        // only while it holds a value.
        _backFromStore.emplace();
        Links::Current().Open(android ? settings.androidStoreLink : settings.iosStoreLink);
        CallAfter(*this, PauseTimeout, [this] {
            // If the game is paused by now, the return is left to OnPauseChanged. If the player is
            // already back, the call finds nothing to complete.
            if (!_requiresRestore) {
                ComeBackFromStore();
            }
        });
        co_await *_backFromStore;
        co_await HideContent();
    }

    /// The game may be closed while the player is away, so the save made on pausing already holds the reward.
    void OnPauseChanged(bool paused) override {
        // The exchange is reached only on a pause during the store trip, so other pauses pay
        // nothing and a repeated one does not pay twice.
        if (paused && _backFromStore && !std::exchange(_requiresRestore, true)) {
            OwedRewards::Pay(_debt);
        } else if (!paused && std::exchange(_requiresRestore, false)) {
            // Renewed before the wait is completed, because OnStarClicked pays _debt once it
            // resumes.
            _debt = RateUsReward::OweAgainAfterStore();
            ComeBackFromStore();
        }
    }

    void ComeBackFromStore() {
        // Emptied before completing, so that the timeout and the resume cannot both complete the
        // same wait.
        if (const auto back = std::exchange(_backFromStore, std::nullopt)) {
            back->Complete();
        }
    }

    Task<> HideContent() {
        // The callback holds its own copy, which completes the same wait when the animation ends.
        // Only then is the content deactivated, so that it is seen to disappear.
        const Completion<> gone;
        contentAnimator->Disappear([gone] { gone.Complete(); });
        co_await gone;
        contentAnimator->SetActive(false);
    }

    std::vector<Ref<Button>> stars;
    std::vector<Ref<Image>> animatedStars;
    std::vector<Ref<Node>> litStars;
    Color startColor;
    Color endColor;
    std::string supportWindowTitleAlias;
    Ref<WindowAnimator> contentAnimator;
    Ref<SlotAnimation> energyAnimation;

    std::vector<Tween> _pulses;
    std::optional<Completion<>> _backFromStore;
    OwedRewards::Debt _debt{};
    bool _rated = false;
    bool _requiresRestore = false;
};

}  // namespace

HOLLYFEN_COMPONENT(RateUsWindow);

}  // namespace hollyfen
