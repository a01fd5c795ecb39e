#include <algorithm>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/common/ContainerType.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/framework/Signals.h"
#include "game/framework/ui/PopScale.h"
#include "game/secretroom/RoomSignals.h"

namespace hollyfen {
namespace {

constexpr Seconds TargetShake = 0.5s;
constexpr float ShakeStrength = 30.0F;
constexpr float FlightEndScale = 0.3F;

/// The photo of a level just bought, which swells, flies to the dossier button and fades there before the button's
/// count goes up.
class DossierPhotoRewardItemView final : public Component {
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
        Signals::Subscribe<DossierStartPhotoRewardAnimationSignal>(*this, &DossierPhotoRewardItemView::Start);
        Signals::Subscribe<UIContainerSwitchSignal>(*this, [this](const UIContainerSwitchSignal& signal) {
            gift->GetNode().SetActive(gift->GetNode().IsActive() && signal.currentContainer == parentContainer);
        });
        GetNode().SetActive(false);
    }

    void Start(const DossierStartPhotoRewardAnimationSignal& signal) {
        GetNode().SetActive(true);
        GetNode().SetWorldPosition(signal.startPosition);
        Animate(signal.callback);
    }

    void Animate(std::function<void()> callback) {
        Node& item = gift->GetNode();
        item.SetScale(giftStartScale);
        item.SetActive(true);
        item.SetPosition({});
        gift->SetColor(Color{});
        const Vec2 targetHome = target->Position();
        Sequence(*this)
            .Append(PopScale(item, giftEndScale * PopPeak, giftScaleDuration / 3, giftScaleDuration / 6, giftEndScale))
            .Append(FlyAlong(item, target->WorldPosition(),
                             {.duration = flyDuration, .bend = std::clamp(slopeCoefficient, 0.0F, 1.0F), .path = path}))
            .Join(Tween::Scale(item, FlightEndScale, flyDuration))
            .AppendCallback([this, targetHome] {
                Tween::Shake(*target, TargetShake, Vec2::All(ShakeStrength)).OnComplete(*this, [this, targetHome] {
                    target->SetPosition(targetHome);
                });
            })
            .Append(Tween::Fade(*gift, 0.0F, giftScaleDuration * 0.5F))
            .OnComplete([this, callback = std::move(callback)] {
                gift->GetNode().SetActive(false);
                GetNode().SetActive(false);
                if (callback) {
                    callback();
                }
            });
    }

    Ref<Image> gift;
    float giftStartScale = 0.5F;
    float giftEndScale = 1.0F;
    Seconds giftScaleDuration = 0.6s;
    Seconds flyDuration = 0.7s;
    float slopeCoefficient = 0.5F;
    PathType path = PathType::CatmullRom;
    Ref<Node> target;
    ContainerType parentContainer = ContainerType::Location;
};

}  // namespace

HOLLYFEN_COMPONENT(DossierPhotoRewardItemView);

}  // namespace hollyfen
