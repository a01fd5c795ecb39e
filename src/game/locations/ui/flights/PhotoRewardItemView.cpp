#include <utility>

#include "engine/ui/Image.h"
#include "game/common/LocationSignals.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/ui/PhotoRewardFlight.h"
#include "game/framework/Signals.h"

namespace hollyfen {
namespace {

/// The photo that a girl sends after a gift: it pops up beside her and flies to the chat, which shakes.
class PhotoRewardItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("gift", gift);
        flight.Describe(fields);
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
        gift->SetAlpha(1.0F);

        _animationSequence = FlyPhotoReward(*this, *gift, GetNode(), *target, flight).OnComplete([this] { Finish(); });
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
    /// It eases in and out of its way, and shrinks more as it comes near.
    PhotoRewardFlight flight{.flyEase = Ease::InOutSine, .shrinkEase = Ease::InQuad};
    Ref<Node> target;
    ContainerType parentContainer = ContainerType::Location;

    Vec2 _targetRest;
    Tween _animationSequence;
    Action _callback;
};

}  // namespace

HOLLYFEN_COMPONENT(PhotoRewardItemView);

}  // namespace hollyfen
