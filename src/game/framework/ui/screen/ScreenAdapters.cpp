// Components that adapt a node to the screen's shape, when they are created and again when the window is resized.
// Only templates name them.

#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace hollyfen {
namespace {

class ScreenAdapter : public Component {
protected:
    void OnCreated() override {
        Stage::Current().onScreenChanged.Add(*this, &ScreenAdapter::Adapt);
        Adapt();
    }

private:
    virtual void Adapt() = 0;
};

/// Keeps its node, whose parent fills the screen, clear of notches and rounded corners.
class SafeAreaFitter final : public ScreenAdapter {
    void Adapt() override {
        const Rect view = Stage::Current().View();
        const Rect safe = Stage::Current().SafeArea();
        const auto fractionOf = [&view](Vec2 point) {
            return Vec2{(point.x - view.min.x) / view.Width(), (point.y - view.min.y) / view.Height()};
        };
        GetNode().SetAnchors(fractionOf(safe.min), fractionOf(safe.max));
    }
};

/// Moves a button at the right edge inwards, by half of the width that is not safe.
class ButtonSafeArea final : public ScreenAdapter {
    void Adapt() override {
        const auto* canvas = GetNode().GetComponentInParents<CanvasScaler>();
        const float scale = canvas != nullptr ? canvas->GetNode().Scale().x : 1.0F;
        const float unsafeWidth = Stage::Current().View().Width() - Stage::Current().SafeArea().Width();
        GetNode().SetPosition({-unsafeWidth / 2.0F / scale, 0.0F});
    }
};

/// Gives its node the design size on a 16:9 screen, and the screen's size in pixels on any other.
class CanvasResolutionController final : public ScreenAdapter {
    void Adapt() override {
        const Vec2 screen = Stage::Current().ScreenSize();
        const bool hasDesignShape = screen.x * 9.0F == screen.y * 16.0F;
        GetNode().SetSizeDelta(hasDesignShape ? Stage::DesignSize : screen);
    }
};

/// Has a canvas match the screen one way up to an aspect ratio, and another way above it.
class CanvasScaleController final : public ScreenAdapter {
public:
    void Describe(Fields& fields) override {
        fields("canvasScaler", canvasScaler);
        fields("keyAspectRatio", keyAspectRatio);
        fields("matchNarrowScreen", matchNarrowScreen);
        fields("matchWideScreen", matchWideScreen);
    }

private:
    void Adapt() override {
        canvasScaler->SetMatch(Camera::Aspect() <= keyAspectRatio ? matchNarrowScreen : matchWideScreen);
    }

    Ref<CanvasScaler> canvasScaler;
    float keyAspectRatio = Stage::DesignSize.x / Stage::DesignSize.y;
    float matchNarrowScreen = 0.0F;
    float matchWideScreen = 1.0F;
};

/// Gives a camera one size up to an aspect ratio, and another above it.
class OrthographicSizeController final : public ScreenAdapter {
public:
    void Describe(Fields& fields) override {
        fields("mCamera", mCamera);
        fields("keyAspectRatio", keyAspectRatio);
        fields("narrowSize", narrowSize);
        fields("wideSize", wideSize);
    }

private:
    float CameraSize() const { return Camera::Aspect() <= keyAspectRatio ? narrowSize : wideSize; }
    void Adapt() override { mCamera->SetOrthographicSize(CameraSize()); }

    Ref<Camera> mCamera;
    float keyAspectRatio = Stage::DesignSize.x / Stage::DesignSize.y;
    float narrowSize = Stage::DesignSize.y / 2.0F;
    float wideSize = Stage::DesignSize.y / 2.0F;
};

/// Gives its node another place and scale on narrow and on very wide screens.
class RectTransformByAspectController final : public ScreenAdapter {
public:
    void Describe(Fields& fields) override {
        fields("narrow", narrow);
        fields("ultraWide", ultraWide);
    }

private:
    static constexpr float NarrowScreenAspect = 1.4F;
    static constexpr float UltraWideScreenAspect = 1.8F;

    struct PositionScale {
        void Describe(Fields& fields) {
            fields("position", position);
            fields("scale", scale);
        }

        Vec2 position;
        /// 0 leaves the node as its template has it.
        float scale = 0.0F;
    };

    void OnCreated() override {
        _ownPosition = GetNode().Position();
        _ownScale = GetNode().Scale();
        ScreenAdapter::OnCreated();
    }

    void Adapt() override {
        const float aspect = Camera::Aspect();
        const PositionScale placement = aspect > UltraWideScreenAspect ? ultraWide
                                        : aspect < NarrowScreenAspect  ? narrow
                                                                       : PositionScale{};
        const bool isSet = placement.scale != 0.0F;
        GetNode().SetPosition(isSet ? placement.position : _ownPosition);
        GetNode().SetScale(isSet ? Vec2::All(placement.scale) : _ownScale);
    }

    PositionScale narrow;
    PositionScale ultraWide;
    Vec2 _ownPosition;
    Vec2 _ownScale;
};

/// Gives its node the screen's shape, at a multiple of the camera's size: 2 covers the view.
class SetSize final : public Component {
public:
    void Describe(Fields& fields) override { fields("size", size); }

private:
    void OnStarted() override {
        Stage::Current().onScreenChanged.Add(*this, &SetSize::Resize);
        Resize();
    }

    void Resize() const { GetNode().SetSize(Vec2{Camera::Aspect(), 1.0F} * size * Camera::MainOrthographicSize()); }

    float size = 2.0F;
};

class RebuildLayoutOnStart : public Component {
    void OnStarted() override { RebuildLayout(GetNode()); }
};

class ForceUpdateLayoutGroup final : public RebuildLayoutOnStart {
    void OnActivated() override { RebuildLayout(GetNode()); }
};

}  // namespace

HOLLYFEN_COMPONENT(SafeAreaFitter);
HOLLYFEN_COMPONENT(ButtonSafeArea);
HOLLYFEN_COMPONENT(CanvasResolutionController);
HOLLYFEN_COMPONENT(CanvasScaleController);
HOLLYFEN_COMPONENT(OrthographicSizeController);
HOLLYFEN_COMPONENT(RectTransformByAspectController);
HOLLYFEN_COMPONENT(SetSize);
HOLLYFEN_COMPONENT(RebuildLayoutOnStart);
HOLLYFEN_COMPONENT(ForceUpdateLayoutGroup);

}  // namespace hollyfen
