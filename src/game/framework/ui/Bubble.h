#pragma once

#include <string>

#include "core/async/Task.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Label;

/// A speech bubble that shows one phrase for a while, and is hidden otherwise.
class Bubble final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ignored while the bubble is showing another phrase.
    void Show(std::string text);
    void Hide() const { SetActive(false); }
    bool IsShown() const { return GetNode().IsActive(); }

private:
    void OnCreated() override { Hide(); }
    void OnDeactivated() override { Hide(); }

    /// Unless the template names one, the first in the bubble.
    OptionalRef<Label> label;
    Seconds showTime = 3s;

    Task<> _hiding;
};

}  // namespace hollyfen
