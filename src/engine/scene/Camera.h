#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// Frames its node's children: it scales them so that `orthographicSize` of their units reach from the middle of the
/// screen to its top. Without a camera that is half the view's height.
class Camera final : public Component {
public:
    /// The size of the first active camera, or the stage's own.
    static float MainOrthographicSize();

    /// The screen's width over its height.
    static float Aspect();

    void Describe(Fields& fields) override;

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size);

private:
    void OnCreated() override;
    void Frame();

    float orthographicSize = 540.0F;
};

}  // namespace hollyfen
