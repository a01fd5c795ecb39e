#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Timeline.h"

namespace hollyfen {

enum class PathType {
    Linear,
    /// A smooth curve through every point.
    CatmullRom,
    /// Points come in threes: two controls, then the point they lead to.
    CubicBezier,
};

/// A value that moves over time. A tween plays by itself, never inside the call that makes it, unless it is put into a
/// `Sequence`. It reads its start value when it begins, eases OutQuad unless told otherwise, runs on inactive nodes
/// too, and dies without callbacks when its target does. This class is a handle: dropping it stops nothing.
class Tween {
public:
    /// A node, or a component standing for its node.
    struct Target {
        Target(Node& node) : node(node) {}
        Target(const Component& component) : node(component.GetNode()) {}
        Node& node;
    };

    static constexpr int Forever = Timeline::Forever;

    /// A handle to nothing, which is not playing.
    Tween() = default;

    static Tween Scale(Target target, float to, Seconds duration) { return Scale(target, Vec2::All(to), duration); }
    static Tween Scale(Target target, Vec2 to, Seconds duration);
    static Tween ScaleX(Target target, float to, Seconds duration);
    static Tween ScaleY(Target target, float to, Seconds duration);
    /// These move the position measured from the anchors.
    static Tween Move(Target target, Vec2 to, Seconds duration);
    static Tween MoveX(Target target, float to, Seconds duration);
    static Tween MoveY(Target target, float to, Seconds duration);
    static Tween MoveLocal(Target target, Vec2 to, Seconds duration);
    static Tween MoveWorld(Target target, Vec2 to, Seconds duration);
    /// From where the node is through points in world space, at an even pace.
    static Tween Path(Target target, std::vector<Vec2> points, Seconds duration, PathType type = PathType::CatmullRom);
    /// Goes all the way to the given angle, however many turns that is.
    static Tween Rotate(Target target, float degrees, Seconds duration);
    static Tween Resize(Target target, Vec2 sizeDelta, Seconds duration);
    /// Fades a whole subtree.
    static Tween Fade(Node& node, float to, Seconds duration);
    static Tween Fade(Graphic& graphic, float to, Seconds duration);
    static Tween Tint(Graphic& graphic, Color to, Seconds duration);

    /// Swings out by `punch` and settles again. `vibrato` is swings a second; `elasticity`, from 0 to 1, how far it
    /// swings to the other side.
    static Tween PunchScale(Target target, Vec2 punch, Seconds duration, int vibrato = 10, float elasticity = 1.0F);
    /// Jolts about and comes back. `randomness` is how many degrees a jolt may stray from straight across.
    static Tween Shake(Target target, Seconds duration, Vec2 strength, int vibrato = 10, float randomness = 90.0F,
                       bool fadeOut = true);

    /// Calls `show` with the eased progress, from 0 to 1. Counters and custom flights are made of this.
    static Tween Progress(const Owner& owner, Seconds duration, std::function<void(float)> show);

    /// Moves any number, vector or colour from what `get` gives when the tween begins.
    template <class T, class Get, class Set>
    static Tween To(const Owner& owner, Get get, Set set, T to, Seconds duration) {
        return Make(owner, duration, [get, set, to]() -> Shower {
            return [set, from = T(get()), to](float t) { set(Lerp(from, to, t)); };
        });
    }

    /// Kills the tweens of a node or a graphic, or the sequences of an owner.
    static void KillAll(const Owner& owner);

    const Tween& SetEase(Ease ease) const;
    const Tween& SetEase(Curve curve) const;
    const Tween& SetEase(std::function<float(float)> ease) const;
    const Tween& SetDelay(Seconds delay) const;
    const Tween& SetLoops(int count, LoopType type = LoopType::Restart) const;

    const Tween& OnComplete(const Owner& owner, Action action) const;
    const Tween& OnUpdate(const Owner& owner, Action action) const;
    /// Runs at the end of every loop, the last one included, before the completion.
    const Tween& OnLoopComplete(const Owner& owner, Action action) const;
    /// Runs after the completion as well as on `Kill`.
    const Tween& OnKill(const Owner& owner, Action action) const;

    bool IsPlaying() const { return _timeline && _timeline->IsPlaying(); }
    Seconds Duration() const { return _timeline ? _timeline->TotalDuration() : Seconds(); }
    /// Loops played to their end so far.
    int CompletedLoops() const { return _timeline ? _timeline->CompletedLoops() : 0; }
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end, with every callback on the way. An endless loop has no end, so it only stops where it is.
    void Complete() const;
    /// Shows at once what it shows `time` after its start, the delay and earlier loops included, with every callback
    /// on the way, and plays on from there.
    const Tween& Goto(Seconds time) const;

    /// Ends when the tween completes or is killed, a step with its sequence. If its target dies first, awaiters end
    /// too.
    Task<> Ended() const { return _timeline ? _timeline->ended.GetTask() : Task<>(); }
    auto operator co_await() const { return Ended().operator co_await(); }
    /// Ends once the tween has played `position` past its delay, loops included, or when it ends before that. If its
    /// target dies first, awaiters end too.
    Task<> Reached(Seconds position) const { return _timeline ? _timeline->Reached(position) : Task<>(); }

protected:
    explicit Tween(std::shared_ptr<Timeline> timeline);

private:
    friend class Sequence;

    using Shower = std::function<void(float)>;

    /// `begin` reads the start value and gives the function that shows each progress.
    static Tween Make(const Owner& owner, Seconds duration, std::function<Shower()> begin);

    std::shared_ptr<Timeline> _timeline;
};

}  // namespace hollyfen
