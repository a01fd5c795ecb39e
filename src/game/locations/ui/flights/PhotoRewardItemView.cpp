#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/common/LocationSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"

namespace hollyfen {
namespace {

constexpr float LandingScale = 0.3F;
constexpr Seconds ShakeTime = 0.5s;
constexpr float ShakeStrength = 30.0F;

/// The photo that a girl sends after a gift: it pops up beside her and flies to the chat, which shakes.
class PhotoRewardItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("gift", gift);
        fields("giftStartScale", giftStartScale);
        fields("giftEndScale", giftEndScale);
        fields("giftScaleDuration", giftScaleDuration);
        fields("flyDuration", flyDuration);
        fields("slopeCoefficient", slopeCoefficient);
        fields("path", path);
        fields("target", target);
        fields("parentContainer", parentContainer);
    }

private:
    void OnCreated() override {
        _targetRest = target->Position();
        Signals::Subscribe<StartPhotoRewardAnimationSignal>(*this, &PhotoRewardItemView::StartAnimation);
        Signals::Subscribe<UIContainerSwitchSignal>(*this, &PhotoRewardItemView::OnContainerSwitched);
        SetActive(false);
    }

    void StartAnimation(const StartPhotoRewardAnimationSignal& signal) {
        Finish();
        _callback = signal.callback;
        SetActive(true);
        GetNode().SetWorldPosition(signal.startPosition);
        gift->GetNode().SetScale(giftStartScale);
        gift->SetAlpha(1.0F);

        _animationSequence = Sequence(*this)
                                 .Append(PopScale(*gift, giftEndScale * PopPeak, giftScaleDuration / 3,
                                                  giftScaleDuration / 6, giftEndScale))
                                 .Append(FlyAlong(GetNode(), target->WorldPosition(),
                                                  {.duration = flyDuration, .bend = slopeCoefficient, .path = path})
                                             .SetEase(Ease::InOutSine))
                                 .Join(Tween::Scale(*gift, LandingScale, flyDuration).SetEase(Ease::InQuad))
                                 .Append(Tween::Shake(*target, ShakeTime, Vec2::All(ShakeStrength)))
                                 .Append(Tween::Fade(*gift, 0.0F, giftScaleDuration / 2))
                                 .OnComplete([this] { Finish(); });
    }

    /// A player who leaves meanwhile gets the photo at once.
    void OnContainerSwitched(const UIContainerSwitchSignal& signal) {
        if (signal.currentContainer != parentContainer) {
            Finish();
        }
    }

    void Finish() {
        _animationSequence.Kill();
        target->SetPosition(_targetRest);
        SetActive(false);
        RunIfSet(std::exchange(_callback, nullptr));
    }

    Ref<Image> gift;
    Vec2 giftStartScale;
    Vec2 giftEndScale{1.0F, 1.0F};
    /// Twice the time of the pop, and of the fade.
    Seconds giftScaleDuration{};
    Seconds flyDuration{};
    float slopeCoefficient = 0.0F;
    PathType path = PathType::CatmullRom;
    Ref<Node> target;
    ContainerType parentContainer = ContainerType::Location;

    Vec2 _targetRest;
    Tween _animationSequence;
    Action _callback;
};

}  // namespace

HOLLYFEN_COMPONENT(PhotoRewardItemView);

}  // namespace hollyfen
