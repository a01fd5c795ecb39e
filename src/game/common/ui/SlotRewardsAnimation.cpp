/*
 * Plays a reward from its pop-up to its counter as one coroutine, started by Init and run by
 * Animate. Present shows the big icon, FlyAll sends small copies and then the icon itself, and
 * FinishTargetEffects settles the counter before the window fades and closes. The context's
 * `callback` runs before its `flyCompleteCallback`, and both run even if no target is found.
 * Target effects start when the first small item lands, so `_pulse` and `_glow` are shared between
 * that landing and the finish.
 */
#include "game/common/ui/SlotRewardsAnimation.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/math/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/Prefab.h"
#include "engine/ui/Image.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/WaveComponent.h"
#include "game/framework/sound/AudioCommands.h"
#include "game/framework/ui/PopScale.h"
#include "game/framework/ui/SmartTagManager.h"
#include "game/framework/windows/TaskUtils.h"

namespace hollyfen {
namespace {

constexpr int MaxSmallItems = 10;
constexpr Seconds PlainStartDelay = 0.2s;
constexpr Seconds ItemInterval = 0.095s;
constexpr Seconds ItemFadeTime = 0.15s;
constexpr Seconds RewardFadeDelay = 0.3s;
constexpr float ItemEndScale = 0.28F;
constexpr float RewardEndScale = 0.2F;
constexpr float LeastSway = 100.0F;
constexpr float MostSway = 200.0F;
constexpr Seconds BackdropTime = 0.25s;
constexpr float BackdropAlpha = 0.5F;
constexpr float PulsePeak = 1.15F;
constexpr float GlowBrightness = 0.5F;

Task<> Flash(SkeletonGraphic& flash) {
    flash.SetActive(true);
    co_await flash.Play("animation");
    flash.SetActive(false);
}

}  // namespace

HOLLYFEN_COMPONENT(SlotRewardsAnimation);

Task<> SlotRewardsAnimation::Fly(const Owner& caller, std::string_view windowKey, SlotRewardsAnimationContext context) {
    const Completion<> flown;
    // Wraps the caller's callback, so that whatever it credits is done before the awaiting code
    // resumes. The task therefore ends before the half-second fade, not when the window closes.
    context.flyCompleteCallback = [flown, callback = std::move(context.flyCompleteCallback)] {
        RunIfSet(callback);
        flown.Complete();
    };
    OpenWhenClosed(caller, std::string(windowKey), {std::move(context)});
    return flown.GetTask();
}

void SlotRewardsAnimation::Describe(Fields& fields) {
    AnimatedWindow::Describe(fields);
    fields("itemToSelectTag", itemToSelectTag);
    fields("shakeItemTag", shakeItemTag);
    fields("flashEffectTag", flashEffectTag);
    fields("highlightImageTag", highlightImageTag);
    fields("rewardItem", rewardItem);
    fields("rewardAnimation", rewardAnimation);
    fields("rewardAnimationDelay", rewardAnimationDelay);
    fields("flashAnim", flashAnim);
    fields("flyItem", flyItem);
    fields("flyItemsParent", flyItemsParent);
    fields("image", image);
    fields("flyDuration", flyDuration);
    fields("lastItemDelay", lastItemDelay);
    fields("rewardAudio", rewardAudio);
}

void SlotRewardsAnimation::Init(IWindowManager& windows, const WindowArgs& args) {
    AnimatedWindow::Init(windows, args);
    const auto* context = args.TryGet<SlotRewardsAnimationContext>(0);
    // Without a context there are no callbacks to run and nothing to show, so the window closes
    // before Animate starts.
    if (context == nullptr) {
        Log::Error("SlotRewardsAnimationContext is null!");
        Close();
        return;
    }
    _context = *context;
    // The template stays hidden; InstantiateFlyItem activates the copies.
    flyItem->SetActive(false);
    if (!_context.flyTag.empty()) {
        itemToSelectTag = _context.flyTag;
    }
    if (_context.sprite) {
        rewardItem->Child().SetSprite(_context.sprite);
    }
    Animate();
}

WaveComponent& SlotRewardsAnimation::InstantiateFlyItem() {
    WaveComponent& item = Clone(*flyItem, *flyItemsParent);
    item.Child().SetSprite(rewardItem->Child().GetSprite());
    item.SetActive(true);
    return item;
}

Task<> SlotRewardsAnimation::Animate() {
    if (const Node* target = FlightTarget({.targetTag = itemToSelectTag})) {
        // The position is copied before the first co_await, so the raw node pointer is not used
        // after a suspension. All flights aim at where the target stood at this moment.
        const Vec2 targetPoint = target->WorldPosition();
        co_await Present();
        co_await FlyAll(targetPoint);
        co_await FinishTargetEffects();
    } else {
        // With no counter to fly to, the window turns invisible at once but still runs both
        // callbacks, so the reward is not lost.
        GetNode().SetAlpha(0.0F);
        RunIfSet(_context.callback);
    }
    RunIfSet(_context.flyCompleteCallback);
    co_await Tween::Fade(GetNode(), 0.0F, 0.5s);
    Close();
}

Task<> SlotRewardsAnimation::Present() {
    // Alpha and scale start from zero because SetBackdrop animates from the current values.
    image->SetAlpha(0.0F);
    image->GetNode().SetScale(0.0F);
    SetBackdrop(true);
    rewardItem->GetNode().SetScale(0.0F);
    PopScale(*rewardItem, PopPeak, 0.27s, 0.13s);

    if (flashAnim && FindTagged<SkeletonGraphic>(flashEffectTag) != nullptr) {
        co_await Delay(0.1s);
        // Not awaited: the flash plays alongside the rest of the entry and hides itself when done.
        Flash(*flashAnim);
    }
    if (rewardAnimation) {
        rewardAnimation->SetActive(true);
        rewardAnimation->Play("show");
    }
    co_await Delay(rewardAnimation ? rewardAnimationDelay : PlainStartDelay);
}

Task<> SlotRewardsAnimation::FlyAll(Vec2 target) {
    AudioCommands::PlayLoop(rewardAudio, _stopAudio);
    // One is taken off for the big icon, which flies too. An amount of 5 gives 4 small items and
    // the icon, 50 gives 10 and the icon, and 1 or 0 gives the icon alone.
    const int smallItems = std::clamp((_context.amount - 1).ToInt32Clamped(), 0, MaxSmallItems);
    const FlightToCounter items{
        .count = smallItems, .start = ItemInterval, .interval = ItemInterval, .duration = flyDuration};
    // Not awaited, so the small flights overlap with the delays below, which must keep step with
    // them.
    FlyToCounter(*this, items, [this, target](int item) { return FlySmallItem(target, item == 0); });
    // Lasts until the last small item leaves: with 4 items, 4 * 0.095s = 0.38s. The backdrop then
    // goes while items are still in the air.
    co_await Delay(smallItems * ItemInterval);
    SetBackdrop(false);
    co_await Delay(lastItemDelay);
    co_await FlyItem(*rewardItem, target, RewardEndScale, RewardFadeDelay);
    // Normally the first small item runs this callback on landing. With none, the icon's landing
    // has to do it, or the callback would be skipped.
    if (smallItems == 0) {
        RunIfSet(_context.callback);
    }
    _stopAudio();
}

Tween SlotRewardsAnimation::FlySmallItem(Vec2 target, bool first) {
    WaveComponent& item = InstantiateFlyItem();
    // The copy is made ahead of its turn; the sequence's first step reveals it and shakes the big
    // icon, as if the item were leaving it.
    item.SetActive(false);
    return Sequence(*this)
        .AppendCallback([this, &item] {
            Tween::Shake(rewardItem->Child(), ItemInterval, Vec2::All(10.0F));
            item.SetActive(true);
        })
        .Append(FlyItem(item, target, ItemEndScale, flyDuration - ItemFadeTime))
        .AppendCallback([this, &item, first] {
            item.GetNode().Destroy();
            if (first) {
                RunIfSet(_context.callback);
                StartTargetEffects();
            }
        });
}

// Joins travel, sway, shrinking and fading into one tween of the flight's length. The sway is
// drawn anew for each item, so that the items do not share one path.
Tween SlotRewardsAnimation::FlyItem(const WaveComponent& item, Vec2 target, float endScale, Seconds fadeDelay) const {
    return Sequence(*this)
        .Append(FlyAlong(item.GetNode(), target, {.duration = flyDuration}).SetEase(Ease::InOutSine))
        .Join(item.DoWave(target, Random::Range(LeastSway, MostSway), flyDuration))
        .Join(Tween::Scale(item, endScale, flyDuration))
        .Join(FadeReward(item, fadeDelay, ItemFadeTime));
}

Tween SlotRewardsAnimation::FadeReward(const WaveComponent& item, Seconds delay, Seconds duration) const {
    return Sequence(*this).AppendInterval(delay).Append(item.DoFade(duration).SetEase(Ease::InCubic));
}

void SlotRewardsAnimation::SetBackdrop(bool shown) const {
    // An entry may still be running when the exit is asked for. With no small items, flash or
    // reward animation, hiding starts after 0.2s, while showing takes 0.25s; both old tweens must
    // stop or they would compete with the new ones.
    Tween::KillAll(*image);
    Tween::KillAll(image->GetNode());
    Tween::Fade(*image, shown ? BackdropAlpha : 0.0F, BackdropTime);
    Tween::Scale(*image, shown ? 1.0F : 0.0F, BackdropTime);
}

void SlotRewardsAnimation::StartTargetEffects() {
    if (auto* highlight = FindTagged<Image>(highlightImageTag)) {
        _glow = Glow(*highlight, GlowBrightness);
    }
    if (Node* pulsing = FindTagged(shakeItemTag)) {
        // The pulse is ours, so that it ends with the window however that is closed.
        _pulse = Sequence(*this).Append(PopScale(*pulsing, PulsePeak, 0.1s, 0.1s)).SetLoops(Tween::Forever);
    }
}

Task<> SlotRewardsAnimation::FinishTargetEffects() {
    if (auto* flash = FindTagged<SkeletonGraphic>(flashEffectTag)) {
        Flash(*flash);
    }
    if (auto* highlight = FindTagged<Image>(highlightImageTag)) {
        // Both tweens set the brightness of the same image, so the first ends before the way back
        // begins.
        _glow.Kill();
        Glow(*highlight, 0.0F);
    }
    // Held weakly because the node may be destroyed during the delay, hence the second test.
    // Killing the endless pulse can leave it between sizes, so the scale is reset.
    if (const Weak<Node> pulsing = FindTagged(shakeItemTag)) {
        co_await Delay(0.1s);
        _pulse.Kill();
        if (pulsing) {
            pulsing->SetScale(1.0F);
        }
    }
}

Tween SlotRewardsAnimation::Glow(Image& target, float brightness) {
    return Tween::To(
        target, [&target] { return target.Brightness(); }, [&target](float value) { target.SetBrightness(value); },
        brightness, 0.2s);
}

}  // namespace hollyfen
