#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/framework/touchinput/ControllerControls.h"

namespace hollyfen {

/// What a button does in one frame.
struct PressState {
    bool operator==(const PressState&) const = default;

    bool down = false;
    bool hold = false;
    bool up = false;
};

/// An on-screen button that reads like a key: `down` and `up` last one frame, `hold` until the finger is lifted.
class JoystickUIButton final : public Component, public IPointerHandler {
public:
    PressState State() const { return _state; }
    void ResetState() { _state = {}; }
    std::string ToString() const;

private:
    void OnActivated() override { ResetState(); }
    void OnDeactivated() override { ResetState(); }
    void OnPointerDown(const PointerEvent& /*event*/) override { Change({.down = true, .hold = true}); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Change({.up = true}); }
    void OnLateUpdate() override { _state = {.hold = _state.hold}; }

    void Change(PressState state);

    PressState _state;
};

/// Says which on-screen button stands for which button of a controller.
class MobileButtonsController final : public Component {
public:
    struct ScreenUIButton {
        void Describe(Fields& fields);

        ControllerButtons controllerButton = ControllerButtons::None;
        Ref<JoystickUIButton> button;
    };

    void Describe(Fields& fields) override;

    /// Nothing when no on-screen button stands for it.
    JoystickUIButton* GetButton(ControllerButtons controllerButton) const;

private:
    std::vector<ScreenUIButton> screenButtons;
};

/// A stick that appears under the finger, anywhere in its node. It gives a direction only, never a strength.
class MobileJoystickController final : public Component, public IPointerHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    float GetHorizontalAxis() const { return _currentPosition.Normalized().x; }
    float GetVerticalAxis() const { return _currentPosition.Normalized().y; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreated() override;

    bool isAlwaysVisible = false;
    /// The stick's base and its knob.
    Ref<Node> background;
    Ref<Node> directionButton;

    Vec2 _defaultJoystickPosition;
    Vec2 _defaultDirectionButtonPosition;
    /// The knob's offset from the base.
    Vec2 _currentPosition;
    float _dragRadius = 0.0F;
};

}  // namespace hollyfen
