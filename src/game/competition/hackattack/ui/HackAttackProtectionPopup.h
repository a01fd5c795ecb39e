#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hollyfen {

class Button;
class Label;

/// Counts down the time for which bought bitcoins keep the balance safe from robbers, and goes by itself.
class HackAttackProtectionPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does not start the countdown again while it is up.
    void Show();
    void Hide();
    void Switch();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDeactivated() override;

    Ref<Button> popupButton;
    Ref<Label> timer;
    Seconds showDuration{5.0};
    /// Has one placeholder, for the time.
    std::string timerKey;

    bool _active = false;
    Seconds _hideTime{};
};

}  // namespace hollyfen
