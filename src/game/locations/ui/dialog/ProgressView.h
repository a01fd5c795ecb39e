#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Slider;

namespace Dialogs {

/// The bar of hearts. A value of 1 or more is a completed level and a share of the next. Templates know it as
/// `DialogProgressView`.
class ProgressView final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(float value) const;
    /// For a completed level the bar fills, empties and fills again.
    Tween SetValue(float value);

private:
    Ref<Slider> slider;
    Seconds duration = 0.5s;
    Ease ease = Ease::OutQuad;
};

}  // namespace Dialogs
}  // namespace hollyfen
