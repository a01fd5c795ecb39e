// Endless little motions that a template hangs on a node. Only templates name them.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/async/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace hollyfen {
namespace {

/// Swells to 1.1 along a curve, every three seconds.
class PulseAnimation final : public Component {
public:
    void Describe(Fields& fields) override { fields("curve", curve); }

private:
    void OnStarted() override { Tween::Scale(*this, 1.1F, 3s).SetEase(curve).SetLoops(Tween::Forever); }

    Curve curve = Curve::Parse("0 0, 0.25 1, 0.5 0, 0.75 1, 1 0");
};

/// Turns layers of rays against each other while they breathe, each later than the one before.
class GlowingAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("rayList", rayList);
        fields("rotationSpeed", rotationSpeed);
        fields("scaleDuration", scaleDuration);
        fields("startScale", startScale);
        fields("endScale", endScale);
        fields("delay", delay);
    }

private:
    void OnCreated() override {
        _begun = Tweener::Current().Time();
        for (const auto& ray : rayList) {
            ray->SetScale(startScale);
        }
    }

    /// The rays breathe only while they can be seen, which for the shines of hidden overlays is seldom. Shown again,
    /// each takes up its breath where it would be had it breathed on all along since the start.
    void OnActivated() override {
        Tween::KillAll(*this);
        const Seconds played = Tweener::Current().Time() - _begun;
        Seconds wait{};
        for (const auto& ray : rayList) {
            ray->SetScale(startScale);
            // There and back again, after which everything repeats.
            const Seconds breath = 2 * (wait + std::max(scaleDuration, Seconds()));
            Sequence(*this)
                .AppendInterval(wait)
                .Append(Tween::Scale(*ray, endScale, scaleDuration))
                .SetLoops(Tween::Forever, LoopType::Yoyo)
                .Goto(breath > Seconds() ? Seconds(std::fmod(played.count(), breath.count())) : played);
            wait += delay;
        }
    }

    void OnDeactivated() override { Tween::KillAll(*this); }

    void OnUpdate() override {
        float turn = rotationSpeed * static_cast<float>(DeltaTime().count());
        for (const auto& ray : rayList) {
            ray->SetRotation(ray->Rotation() + turn);
            turn = -turn;
        }
    }

    std::vector<Ref<Node>> rayList;
    /// Degrees a second.
    float rotationSpeed = 0.0F;
    Seconds scaleDuration = 1s;
    Vec2 startScale = Vec2::All(1.0F);
    Vec2 endScale = Vec2::All(1.0F);
    Seconds delay{};

    Seconds _begun{};
};

/// Makes a light flicker along a curve.
class ShakeLight final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("sprite", sprite);
        fields("curve", curve);
        fields("frequency", frequency);
        fields("delay", delay);
    }

private:
    void OnActivated() override {
        Tween::KillAll(*this);
        sprite->SetColor(Color::Clear());
        Sequence(*this)
            .AppendInterval(delay)
            .Append(Tween::Tint(*sprite, Color::White(), frequency).SetEase(curve))
            .SetLoops(Tween::Forever);
    }

    Ref<Graphic> sprite;
    Curve curve;
    /// The length of one pass through the curve.
    Seconds frequency = 10s;
    Seconds delay{};
};

/// Runs an image's brightness or fill amount along a curve, every six seconds.
class MoveMultuplier final : public Component {
public:
    enum class Property { Brightness, FillAmount };

    void Describe(Fields& fields) override {
        fields("sprite", sprite);
        fields("propertyName", propertyName);
        fields("startValue", startValue);
        fields("endValue", endValue);
        fields("startCutoff", startCutoff);
        fields("curve", curve);
    }

private:
    void OnActivated() override {
        Tween::KillAll(*this);
        sprite->SetFillAmount(1.0F - startCutoff);
        Show(0.0F);
        Tween::Progress(*this, 6s, [this](float progress) { Show(progress); }).SetEase(curve).SetLoops(Tween::Forever);
    }

    void Show(float progress) const {
        const float value = Lerp(startValue, endValue, progress);
        propertyName == Property::Brightness ? sprite->SetBrightness(value) : sprite->SetFillAmount(value);
    }

    Ref<Image> sprite;
    Property propertyName = Property::Brightness;
    float startValue = 0.0F;
    float endValue = 1.0F;
    /// The share of a filled image that is cut off to begin with.
    float startCutoff = 0.0F;
    Curve curve;
};

/// Turns its node by `speed` degrees in every frame, however long the frame is.
class RotationComponent final : public Component {
public:
    void Describe(Fields& fields) override { fields("speed", speed); }

private:
    void OnUpdate() override { GetNode().SetRotation(GetNode().Rotation() + speed); }

    float speed = 0.0F;
};

}  // namespace

HOLLYFEN_COMPONENT(PulseAnimation);
HOLLYFEN_COMPONENT(GlowingAnimation);
HOLLYFEN_COMPONENT(ShakeLight);
HOLLYFEN_COMPONENT(MoveMultuplier);
HOLLYFEN_COMPONENT(RotationComponent);

}  // namespace hollyfen
