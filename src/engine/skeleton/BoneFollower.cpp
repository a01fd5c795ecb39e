#include <cmath>

#include "engine/skeleton/SkeletonGraphic.h"

namespace hollyfen {
namespace {

/// Keeps its node on a bone of a skeleton, as a speech bubble stays at a head.
class BoneFollower final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("graphic", graphic);
        fields("bone", bone);
        fields("followRotation", followRotation);
    }

private:
    void OnLateUpdate() override {
        const Skeleton::Bone* followed = graphic ? graphic->FindBone(bone) : nullptr;
        if (followed == nullptr) {
            return;
        }
        GetNode().SetWorldPosition(graphic->GetNode().ToWorld(graphic->Fit().Apply(followed->Position())));
        if (followRotation) {
            // The upward axis, because a mirrored figure's other axis points backwards.
            const Vec2 up = followed->transform.yAxis;
            GetNode().SetRotation(std::atan2(-up.x, up.y) / RadiansPerDegree);
        }
    }

    Ref<SkeletonGraphic> graphic;
    std::string bone;
    bool followRotation = false;
};

}  // namespace

HOLLYFEN_COMPONENT(BoneFollower);

}  // namespace hollyfen
