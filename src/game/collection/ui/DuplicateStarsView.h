#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace hollyfen {

class Graphic;
class Label;

/// Counts the stars that the duplicates of one chest have paid.
class DuplicateStarsView final : public Component {
public:
    void Describe(Fields& fields) override;

    void AddStars(int delta);

private:
    Ref<Label> amountText;
    Ref<Node> startTransform;
    Ref<Graphic> fxStartImage;

    int _currentValue = 0;
    Tween _animation;
};

}  // namespace hollyfen
