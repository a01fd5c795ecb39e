#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {
namespace {

/// Has the skeleton on its node show its first pose at once.
class AnimatorUpdate final : public Component {
    void OnCreated() override { GetNode().Require<SkeletonGraphic>().SnapToPose(); }
};

}  // namespace

HOLLYFEN_COMPONENT(AnimatorUpdate);

}  // namespace hollyfen
