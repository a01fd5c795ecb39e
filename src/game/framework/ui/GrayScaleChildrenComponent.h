#pragma once

#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace hollyfen {

class Image;
class Label;

/// Takes the colour out of the images that were active below it when it was created, and gives it back.
class GrayScaleChildrenComponent final : public Component {
public:
    void SetGrayscale(bool value) const;

private:
    void OnCreated() override;

    std::vector<Weak<Image>> _childrenImages;
};

/// A label's colours beside coloured and beside grey images.
struct GreyScaleText {
    void Describe(Fields& fields);

    Ref<Label> text;
    Color color;
    Color greyScaleColor;
};

}  // namespace hollyfen
