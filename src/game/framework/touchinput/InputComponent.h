#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/ManagersHolder.h"
#include "game/framework/touchinput/ScreenControls.h"

namespace hollyfen {

/// Reads a set of buttons and axes, every frame, from the keyboard, a controller or the on-screen controls.
class InputComponent : public Component, public IGameManager {
public:
    enum class InputType { MouseAndKeyboard, Controller, Mobile };

    struct InputButton {
        void Describe(Fields& fields);

        std::string key;
        ControllerButtons controllerButton = ControllerButtons::None;
        /// Without one, the on-screen button that stands for `controllerButton`.
        OptionalRef<JoystickUIButton> uiButton;
        bool enabled = true;

        PressState state;
        /// What happened up to the last fixed step since the one before, so that such steps miss no press.
        PressState afterFixedStep;
        PressState sinceFixedStep;
    };

    struct InputAxis {
        void Describe(Fields& fields);
        bool ReceivingInput() const { return value != 0.0F; }

        std::string positive;
        std::string negative;
        ControllerAxes controllerAxis = ControllerAxes::None;
        /// Without one, the on-screen stick on the side of `controllerAxis`.
        OptionalRef<MobileJoystickController> uiJoystickController;
        bool enabled = true;

        float value = 0.0F;
    };

    void Describe(Fields& fields) override;

    void SetInputType(InputType type) { inputType = type; }

    /// Without control, as with a disabled button or axis, everything reads as let go.
    bool HasControl() const { return _hasControl; }
    void GainControl() { _hasControl = true; }
    void ReleaseControl() { _hasControl = false; }

protected:
    virtual std::vector<InputButton*> Buttons() = 0;
    virtual std::vector<InputAxis*> Axes() = 0;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnUpdate() override;

    PressState Read(const InputButton& button) const;
    float Read(const InputAxis& axis) const;
    float ReadScreenStick(const InputAxis& axis) const;

    InputType inputType = InputType::MouseAndKeyboard;
    OptionalRef<MobileJoystickController> leftUIJoystickController;
    OptionalRef<MobileJoystickController> rightUIJoystickController;
    OptionalRef<MobileButtonsController> mobileButtonsController;

    std::set<std::string> _pressedKeys;
    std::set<std::string> _releasedKeys;
    bool _hasControl = true;
};

}  // namespace hollyfen
