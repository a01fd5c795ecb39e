#pragma once

#include "core/async/Event.h"
#include "engine/ui/Button.h"

namespace hollyfen {

class Toggle;

/// Lets one of its toggles be on at a time. Toggles name their group, or are given it with `Toggle::SetGroup`.
class ToggleGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The one that is on, if any.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    /// Whether a click on the toggle that is on turns it off.
    bool allowSwitchOff = false;
    Weak<Toggle> _active;
};

/// A button that a click turns on and off.
class Toggle final : public Button {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEvent& event) override;

    /// Raised only for a real change, by code or by the player.
    Event<bool> onValueChanged;

private:
    void OnCreated() override;
    void Show();

    bool isOn = false;
    OptionalRef<Node> whenOn;
    OptionalRef<Node> whenOff;
    OptionalRef<ToggleGroup> group;
};

}  // namespace hollyfen
