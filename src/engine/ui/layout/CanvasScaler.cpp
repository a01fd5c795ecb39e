/*
 * Sets the node's scale and size from the view on creation, when the screen changes and when the
 * match is set, and leaves world-space canvases alone.
 */
#include "engine/ui/layout/CanvasScaler.h"

#include <cmath>

namespace hollyfen {

HOLLYFEN_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
    fields("renderMode", renderMode);
    fields("referenceSize", referenceSize);
    fields("match", match);
}

void CanvasScaler::SetMatch(float value) {
    match = value;
    Apply();
}

void CanvasScaler::OnCreated() {
    Stage::Current().onScreenChanged.Add(*this, &CanvasScaler::Apply);
    Apply();
}

void CanvasScaler::Apply() {
    if (renderMode == RenderMode::WorldSpace) {
        return;
    }
    const Vec2 view = Stage::Current().View().Size();
    // A weighted geometric mean: for a view twice as wide as the reference and equally high, match
    // 0 gives 2, 0.5 about 1.41, and 1 gives 1.
    const float scale = std::pow(view.x / referenceSize.x, 1.0F - match) * std::pow(view.y / referenceSize.y, match);
    GetNode().SetScale(scale);
    // Divided by the scale, so that the scaled node covers the view exactly.
    GetNode().SetSize(view / scale);
}

}  // namespace hollyfen
