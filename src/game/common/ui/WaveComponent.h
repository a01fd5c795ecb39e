#pragma once

#include <vector>

#include "core/math/Curve.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Image;

/// A flying item whose picture sways to the side while the item itself keeps to its straight path.
class WaveComponent final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `target` is where the item flies, in world space.
    Tween DoWave(Vec2 target, float magnitude, Seconds duration) const;
    Tween DoFade(Seconds duration) const;

    Image& Child() const { return *child; }

private:
    Ref<Image> child;
    /// The sway over the flight, one drawn for each: 0 is on the path, 1 the full magnitude beside it.
    std::vector<Curve> curves;
};

}  // namespace hollyfen
