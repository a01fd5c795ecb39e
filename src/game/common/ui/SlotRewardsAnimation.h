#pragma once

#include <string>
#include <string_view>

#include "core/async/Task.h"
#include "core/math/BigInteger.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/framework/sound/StopAction.h"
#include "game/framework/windows/AnimatedWindow.h"

namespace hollyfen {

class Image;
class SkeletonGraphic;
class WaveComponent;

/// The one argument of a fly-items window.
struct SlotRewardsAnimationContext {
    /// Sets how many items fly.
    BigInteger amount;
    /// Runs when the first item lands.
    Action callback{};
    /// Runs after the last flight, before the window fades.
    Action flyCompleteCallback{};
    /// These replace the window's own picture and target tag.
    Sprite sprite{};
    std::string flyTag{};
};

/// The fly-items window: a reward pops up in the middle of the screen and streams to its counter, with no tap needed.
class SlotRewardsAnimation : public AnimatedWindow {
public:
    /// Opens one of these windows, and ends after its last flight. The reward lives in the callbacks, which a key that
    /// is still open would drop, so this waits for an earlier window to close.
    static Task<> Fly(const Owner& caller, std::string_view windowKey, SlotRewardsAnimationContext context);

    void Describe(Fields& fields) override;
    void Init(IWindowManager& windows, const WindowArgs& args) override;

protected:
    virtual WaveComponent& InstantiateFlyItem();

private:
    Task<> Animate();
    Task<> Present();
    Task<> FlyAll(Vec2 target);
    /// Waits hidden until it leaves.
    Tween FlySmallItem(Vec2 target, bool first);
    Tween FlyItem(const WaveComponent& item, Vec2 target, float endScale, Seconds fadeDelay) const;
    Tween FadeReward(const WaveComponent& item, Seconds delay, Seconds duration) const;
    void SetBackdrop(bool shown) const;
    void StartTargetEffects();
    Task<> FinishTargetEffects();
    static Tween Glow(Image& target, float brightness);

    /// Smart tags: where the items fly, and what pulses, flashes and glows there. Only the first is needed.
    std::string itemToSelectTag;
    std::string shakeItemTag;
    std::string flashEffectTag;
    std::string highlightImageTag;
    /// The big icon, which flies last.
    Ref<WaveComponent> rewardItem;
    OptionalRef<SkeletonGraphic> rewardAnimation;
    Seconds rewardAnimationDelay{};
    OptionalRef<SkeletonGraphic> flashAnim;
    Ref<WaveComponent> flyItem;
    Ref<Node> flyItemsParent;
    Ref<Image> image;
    Seconds flyDuration = 0.5s;
    Seconds lastItemDelay{};
    AudioClip rewardAudio;

    SlotRewardsAnimationContext _context;
    StopAction _stopAudio;
    Tween _pulse;
    Tween _glow;
};

}  // namespace hollyfen
