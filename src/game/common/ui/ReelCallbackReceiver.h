#pragma once

#include "engine/scene/Component.h"

namespace hollyfen {

/// Lets a reel whose landing is a keyframed animation tell its owner that it has landed.
class ReelCallbackReceiver final : public Component {
public:
    void Describe(Fields& fields) override;

    void SpinEnded() const { RunIfSet(onSpinEnded); }

    Action onSpinEnded;
};

}  // namespace hollyfen
