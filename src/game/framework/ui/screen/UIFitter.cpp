#include <algorithm>

#include "engine/ui/layout/CanvasScaler.h"

namespace hollyfen {
namespace {

/// Says how large an object of the world is, for a `UIFitter`.
class UIFitterBound final : public Component {
public:
    void Describe(Fields& fields) override { fields("bounds", bounds); }

    Vec2 bounds = Vec2::All(1.0F);
};

/// Places and scales an object of the world so that it fills this interface element.
class UIFitter final : public Component {
public:
    /// For all that the names say, it is `OnStart` that goes on following the element.
    enum class UpdateType { OnStart, OnUpdate };

    void Describe(Fields& fields) override {
        fields("reference", reference);
        fields("updateType", updateType);
    }

private:
    void OnStarted() override {
        Fit();
        SetEnabled(updateType == UpdateType::OnStart);
    }

    void OnUpdate() override {
        if (GetNode().WorldPosition() != _lastPosition) {
            Fit();
        }
    }

    void Fit() {
        _lastPosition = GetNode().WorldPosition();
        const auto* canvas = GetNode().GetComponentInParents<CanvasScaler>();
        const RenderMode mode = canvas != nullptr ? canvas->GetRenderMode() : RenderMode::ScreenSpaceOverlay;
        if (mode == RenderMode::WorldSpace) {
            return;
        }
        const bool isOverlay = mode == RenderMode::ScreenSpaceOverlay;
        const Rect element = GetNode().WorldRect();
        const Vec2 bounds = isOverlay ? reference->bounds : Vec2::All(1.0F);
        Node& object = reference->GetNode();
        const Vec2 room = object.Parent()->ToLocal(element.max) - object.Parent()->ToLocal(element.min);
        object.SetWorldPosition(isOverlay ? _lastPosition : element.Center());
        object.SetScale(std::min(room.x / bounds.x, room.y / bounds.y));
    }

    Ref<UIFitterBound> reference;
    UpdateType updateType = UpdateType::OnStart;
    Vec2 _lastPosition;
};

}  // namespace

HOLLYFEN_COMPONENT(UIFitterBound);
HOLLYFEN_COMPONENT(UIFitter);

}  // namespace hollyfen
