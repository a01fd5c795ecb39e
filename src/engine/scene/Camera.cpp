/*
 * Turns an orthographic size into a scale on the camera's own node, once when the component is
 * created and again whenever the size or the screen changes.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Stage.h"

namespace hollyfen {
namespace {

float HalfViewHeight() {
    return Stage::Current().View().Height() / 2.0F;
}

}  // namespace

HOLLYFEN_COMPONENT(Camera);

float Camera::MainOrthographicSize() {
    const Camera* main = Stage::Current().Root().GetComponentInChildren<Camera>();
    return main != nullptr ? main->orthographicSize : HalfViewHeight();
}

float Camera::Aspect() {
    const Vec2 screen = Stage::Current().ScreenSize();
    return screen.x / screen.y;
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize = size;
    Frame();
}

void Camera::OnCreated() {
    Stage::Current().onScreenChanged.Add(*this, &Camera::Frame);
    Frame();
}

void Camera::Frame() {
    // In a view 1080 units high, a size of 540 gives scale 1 and a size of 270 gives 2, so a
    // smaller size magnifies.
    GetNode().SetScale(HalfViewHeight() / orthographicSize);
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
}

}  // namespace hollyfen
