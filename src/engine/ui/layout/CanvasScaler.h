#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace hollyfen {

/// How a canvas lies in relation to the camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Makes its node a canvas of its own that covers the screen: the subtree is scaled so that the reference size matches
/// the screen's width (match 0), its height (1), or something in between.
class CanvasScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    RenderMode GetRenderMode() const { return renderMode; }
    float Match() const { return match; }
    void SetMatch(float value);

private:
    void OnCreated() override;
    void Apply();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceSize = Stage::DesignSize;
    float match = 0.0F;
};

}  // namespace hollyfen
