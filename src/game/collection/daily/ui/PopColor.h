#pragma once

#include "core/math/Curve.h"
#include "engine/scene/Component.h"

namespace hollyfen {

/// Keeps a picture unseen until it is told to flare up.
class PopColor final : public Component {
public:
    void Describe(Fields& fields) override;
    void Animate() const;

private:
    void OnStarted() override;

    Ref<Graphic> img;
    Curve curve;
};

}  // namespace hollyfen
