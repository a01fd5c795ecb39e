/*
 * Waits switched off until a signal asks for a level's photo, then plays the shared photo flight
 * from the signal's position to the target. When the flight completes, both nodes go off and the
 * callback carried by the signal runs, which lets the sender hold back what must come after.
 */
#include "engine/ui/Image.h"
#include "game/common/ContainerType.h"
#include "game/common/MainScreenSignals.h"
#include "game/common/ui/PhotoRewardFlight.h"
#include "game/framework/Signals.h"
#include "game/secretroom/RoomSignals.h"

namespace hollyfen {
namespace {

/// The photo of a level just bought, which swells, flies to the dossier button and fades there before the button's
/// count goes up.
class DossierPhotoRewardItemView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("gift", gift);
        flight.Describe(fields);
        fields("target", target);
        fields("parentContainer", parentContainer);
    }

private:
    void OnCreated() override {
        Signals::Subscribe<DossierStartPhotoRewardAnimationSignal>(*this, &DossierPhotoRewardItemView::Start);
        Signals::Subscribe<UIContainerSwitchSignal>(*this, [this](const UIContainerSwitchSignal& signal) {
            // This can only hide. A photo in flight goes off when the player leaves
            // parentContainer, and the first half of the test keeps it from reappearing on the way
            // back.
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
        item.SetActive(true);
        // The last flight moved and faded the photo, so its offset and colour are reset before the
        // next.
        item.SetPosition({});
        gift->SetColor(Color{});
        FlyPhotoReward(*this, *gift, item, *target, flight).OnComplete([this, callback = std::move(callback)] {
            gift->GetNode().SetActive(false);
            GetNode().SetActive(false);
            // A signal may come without a callback, and calling an empty std::function would
            // throw.
            if (callback) {
                callback();
            }
        });
    }

    Ref<Image> gift;
    /// The photo already fades while the button still shakes.
    PhotoRewardFlight flight{.startScale = Vec2::All(0.5F),
                             .popDuration = 0.6s,
                             .way = {.duration = 0.7s, .bend = 0.5F},
                             .fadesWhileShaking = true};
    Ref<Node> target;
    ContainerType parentContainer = ContainerType::Location;
};

}  // namespace

HOLLYFEN_COMPONENT(DossierPhotoRewardItemView);

}  // namespace hollyfen
