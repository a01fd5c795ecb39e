#pragma once

#include "core/async/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace hollyfen {

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };

/// Makes its node's rectangle clickable. It draws nothing: its look is whatever listens to `onStateChanged`.
class Button : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override;

    /// A button that is not interactable still stops the pointer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    void SetSelected(bool selected);
    ButtonState State() const { return _state; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    Event<ButtonState> onStateChanged;

protected:
    void OnCreated() override { UpdateState(); }
    void OnDeactivated() override;
    virtual void OnStateChanged(ButtonState state) { onStateChanged.Raise(state); }

private:
    ButtonState CurrentState() const;
    void UpdateState();

    bool interactable = true;
    bool _hovered = false;
    bool _pressed = false;
    bool _selected = false;
    ButtonState _state = ButtonState::Normal;
};

}  // namespace hollyfen
