#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace hollyfen {

class Button;

/// Gives the button on its node an event name. It sends nothing, and takes the button's listeners with it when it goes.
class SignalAnalyticsButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    std::string eventName;
    Weak<Button> _button;
};

}  // namespace hollyfen
