/*
 * Runs an endless cycle on one skeleton: start animation at the start position, slide to the end
 * position during the drag animation, end animation, pause, and back to the start.
 */
#include <string>

#include "core/async/Wait.h"
#include "core/records/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"

namespace hollyfen {
namespace {

// The length of the slide alone; the drag animation keeps its own.
constexpr Seconds DragTime = 0.5s;
constexpr Seconds PauseTime = 0.5s;

/// A hand that shows a swipe, over and over.
class ArmAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("graphics", graphics);
        fields("startAnimationName", startAnimationName);
        fields("dragAnimation", dragAnimation);
        fields("endAnimation", endAnimation);
        fields("startPosition", startPosition);
        fields("endPosition", endPosition);
    }

private:
    void OnStarted() override { Loop(); }

    Task<> Loop() {
        for (;;) {
            // Set before the hand is shown, so that it does not appear at another spot first.
            graphics->GetNode().SetPosition(startPosition);
            graphics->SetActive(true);
            co_await graphics->Play(startAnimationName);
            // Not awaited, so the slide and the drag animation begin together.
            Tween::Move(*graphics, endPosition, DragTime).SetEase(Ease::OutQuad);
            co_await graphics->Play(dragAnimation);
            co_await graphics->Play(endAnimation);
            co_await Delay(PauseTime);
        }
    }

    Ref<SkeletonGraphic> graphics;
    std::string startAnimationName;
    std::string dragAnimation;
    std::string endAnimation;
    Vec2 startPosition;
    Vec2 endPosition;
};

}  // namespace

HOLLYFEN_COMPONENT(ArmAnimation);

}  // namespace hollyfen
