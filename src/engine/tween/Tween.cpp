/*
 * Builds the tweens that move node and graphic properties, and implements the handle that tunes
 * and stops them. The factories end in Make, many by way of To, and give it a function in two
 * stages: the first reads the start value when play begins, the second shows a progress. The
 * setters write straight into the timeline that copies of a handle share, so they need a handle
 * that holds one, while Kill and Complete accept an empty one. Time comes from the Tweener, to
 * which the constructor passes the timeline.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "core/math/Random.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Graphic.h"

namespace hollyfen {
namespace {

// Seek calls Begin ahead of the first Show, so _show is set by the time it is needed.
class ValueTimeline final : public Timeline {
public:
    using Shower = std::function<void(float)>;

    ValueTimeline(const Owner& target, std::function<Shower()> begin) : Timeline(target), _begin(std::move(begin)) {}

private:
    void Begin() override { _show = _begin(); }
    void Show(double easedProgress) override { _show(static_cast<float>(easedProgress)); }

    std::function<Shower()> _begin;
    Shower _show;
};

// The object is also the owner of the tween, so the captured references go unused once it has
// died, because the timeline then stops showing.
template <class Object, class T>
Tween Property(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, Seconds duration) {
    return Tween::To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, to,
        duration);
}

Tween Axis(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float to, Seconds duration) {
    const auto setAxis = [&node, get, set, axis](float value) {
        // Read anew each time, so that another tween may move the other axis meanwhile.
        Vec2 both = (node.*get)();
        both[axis] = value;
        (node.*set)(both);
    };
    return Tween::To(node, [&node, get, axis] { return (node.*get)()[axis]; }, setAxis, to, duration);
}

int SwingCount(int vibrato, Seconds duration) {
    // 10 swings a second for 0.25 s give 2.5, cut to 2. The least count of 2 leaves room for one
    // swing out and the way back.
    return std::max(static_cast<int>(vibrato * duration.count()), 2);
}

/// The offset along swings of equal length, each of which slows towards its end.
Vec2 OffsetAt(const std::vector<Vec2>& swings, float t) {
    const float place = std::clamp(t, 0.0F, 1.0F) * static_cast<float>(swings.size() - 1);
    // At t = 1 place is the last index, so from stops one short of it and the fraction becomes 1.
    const std::size_t from = std::min(static_cast<std::size_t>(place), swings.size() - 2);
    return Lerp(swings[from], swings[from + 1], Evaluate(Ease::OutQuad, place - static_cast<float>(from)));
}

Polyline MakeWay(std::vector<Vec2> points, PathType type) {
    if (type == PathType::Linear) {
        return Polyline(std::move(points));
    }
    return type == PathType::CatmullRom ? Polyline::CatmullRom(points) : Polyline::CubicBezier(points);
}

}  // namespace

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {
    // A sequence passes through here too. A tween put into one afterwards is dropped from the
    // Tweener at the end of the next Advance.
    Tweener::Current().Play(_timeline);
}

Tween Tween::Make(const Owner& owner, Seconds duration, std::function<Shower()> begin) {
    const Tween tween(std::make_shared<ValueTimeline>(owner, std::move(begin)));
    // A negative duration counts as none, which completes at the first Seek past the delay.
    tween._timeline->duration = std::max(duration, Seconds());
    return tween.SetEase(Ease::OutQuad);
}

Tween Tween::Scale(Target target, Vec2 to, Seconds duration) {
    return Property<Node, Vec2>(target.node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Tween::ScaleX(Target target, float to, Seconds duration) {
    return Axis(target.node, &Node::Scale, &Node::SetScale, 0, to, duration);
}

Tween Tween::ScaleY(Target target, float to, Seconds duration) {
    return Axis(target.node, &Node::Scale, &Node::SetScale, 1, to, duration);
}

Tween Tween::Move(Target target, Vec2 to, Seconds duration) {
    return Property(target.node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween Tween::MoveX(Target target, float to, Seconds duration) {
    return Axis(target.node, &Node::Position, &Node::SetPosition, 0, to, duration);
}

Tween Tween::MoveY(Target target, float to, Seconds duration) {
    return Axis(target.node, &Node::Position, &Node::SetPosition, 1, to, duration);
}

Tween Tween::MoveLocal(Target target, Vec2 to, Seconds duration) {
    return Property(target.node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween Tween::MoveWorld(Target target, Vec2 to, Seconds duration) {
    return Property(target.node, &Node::WorldPosition, &Node::SetWorldPosition, to, duration);
}

Tween Tween::Path(Target target, std::vector<Vec2> points, Seconds duration, PathType type) {
    return Make(target.node, duration, [&node = target.node, points = std::move(points), type]() mutable -> Shower {
        // The start is read as the tween begins and becomes the first point, so a Bezier path
        // needs its own points in full threes. This function can do its work just once, as it
        // moves the points away below; Seek calls Begin a single time, even across loops.
        points.insert(points.begin(), node.WorldPosition());
        return [&node, way = MakeWay(std::move(points), type)](float t) { node.SetWorldPosition(way.At(t)); };
    });
}

Tween Tween::Rotate(Target target, float degrees, Seconds duration) {
    return Property(target.node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween Tween::Resize(Target target, Vec2 sizeDelta, Seconds duration) {
    return Property(target.node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween Tween::Fade(Node& node, float to, Seconds duration) {
    return Property(node, &Node::Alpha, &Node::SetAlpha, to, duration);
}

Tween Tween::Fade(Graphic& graphic, float to, Seconds duration) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, duration);
}

Tween Tween::Tint(Graphic& graphic, Color to, Seconds duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Tween::PunchScale(Target target, Vec2 punch, Seconds duration, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec2> swings(1);
    // The element already there is the rest position. With a count of 5 and an elasticity of 1,
    // the offsets that follow are 1, -0.8, 0.6 and -0.4 of the punch, then the rest position
    // again.
    for (int swing = 0; swing < count - 1; ++swing) {
        const float left = 1.0F - static_cast<float>(swing) / static_cast<float>(count);
        swings.push_back(punch * left * (swing % 2 == 0 ? 1.0F : -elasticity));
    }
    swings.emplace_back();
    // The ease is linear because OffsetAt already eases each swing by itself.
    return Make(target.node, duration,
                [&node = target.node, swings]() -> Shower {
                    return [&node, swings, rest = node.Scale()](float t) { node.SetScale(rest + OffsetAt(swings, t)); };
                })
        .SetEase(Ease::Linear);
}

Tween Tween::Shake(Target target, Seconds duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    const int count = SwingCount(vibrato, duration);
    std::vector<Vec2> jolts(1);
    // Drawn when the tween is made, not when it begins, so every loop repeats the same jolts.
    float degrees = Random::Range(0.0F, 360.0F);
    for (int jolt = 0; jolt < count - 1; ++jolt) {
        const float left = fadeOut ? 1.0F - static_cast<float>(jolt) / static_cast<float>(count) : 1.0F;
        jolts.push_back(Vec2{std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)} * strength *
                        left);
        // Half a turn sends the next jolt to the other side. With a randomness of 90 it points
        // between 90 and 270 degrees away from the last one.
        degrees += 180.0F + Random::Range(-randomness, randomness);
    }
    jolts.emplace_back();
    return Make(target.node, duration,
                [&node = target.node, jolts]() -> Shower {
                    return [&node, jolts, rest = node.Position()](float t) {
                        node.SetPosition(rest + OffsetAt(jolts, t));
                    };
                })
        .SetEase(Ease::Linear);
}

Tween Tween::Progress(const Owner& owner, Seconds duration, std::function<void(float)> show) {
    // There is no start value to read, so the first stage just hands over the function.
    return Make(owner, duration, [show = std::move(show)] { return show; });
}

void Tween::KillAll(const Owner& owner) {
    Tweener::Current().KillAll(owner);
}

const Tween& Tween::SetEase(Ease ease) const {
    return SetEase([ease](float t) { return Evaluate(ease, t); });
}

const Tween& Tween::SetEase(Curve curve) const {
    return SetEase([curve = std::move(curve)](float t) { return curve.Evaluate(t); });
}

const Tween& Tween::SetEase(std::function<float(float)> ease) const {
    _timeline->ease = std::move(ease);
    return *this;
}

const Tween& Tween::SetDelay(Seconds delay) const {
    _timeline->delay = delay;
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    _timeline->loops = count;
    _timeline->loopType = type;
    return *this;
}

const Tween& Tween::OnComplete(const Owner& owner, Action action) const {
    if (action) {
        _timeline->onComplete.emplace_back(Guarded(owner, std::move(action)));
    }
    return *this;
}

const Tween& Tween::OnUpdate(const Owner& owner, Action action) const {
    // Replaces the action set before, while the other kinds of callback add up.
    _timeline->onUpdate = Guarded(owner, std::move(action));
    return *this;
}

const Tween& Tween::OnLoopComplete(const Owner& owner, Action action) const {
    _timeline->onLoopComplete.emplace_back(Guarded(owner, std::move(action)));
    return *this;
}

const Tween& Tween::OnKill(const Owner& owner, Action action) const {
    // Tweener::Advance kills a tween once it is complete, which is how these actions come to run
    // after the completion.
    _timeline->onKill.emplace_back(Guarded(owner, std::move(action)));
    return *this;
}

void Tween::Kill() const {
    // The copy keeps the timeline alive should a callback destroy or reassign this handle.
    if (const auto timeline = _timeline) {
        timeline->Kill();
    }
}

const Tween& Tween::Goto(Seconds time) const {
    // Advance adds to this, so play goes on from here and not from the old time.
    _timeline->elapsed = time;
    _timeline->Seek(time);
    return *this;
}

void Tween::Complete() const {
    if (const auto timeline = _timeline) {
        // Seeking to the end runs the callbacks still ahead, then Kill runs the onKill actions and
        // lets the awaiters go on.
        if (timeline->loops != Forever) {
            timeline->Seek(timeline->TotalDuration());
        }
        timeline->Kill();
    }
}

}  // namespace hollyfen
