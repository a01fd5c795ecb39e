#pragma once

#include "core/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

/// Pops in when asked, then breathes towards `maxScale` and back for as long as it lives.
class PulsingElement final : public Component {
public:
    void Describe(Fields& fields) override;

    void Appear();

protected:
    void OnCreated() override;

private:
    Seconds appearTime = 0.3s;
    Seconds loopTime = 1s;
    float maxScale = 1.1F;
    /// Out to `maxScale` and back within each loop.
    Curve scaleCurve = Curve::Parse("0 0, 0.5 1, 1 0");

    Tween _tween;
};

}  // namespace hollyfen
