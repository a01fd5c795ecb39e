/*
 * Gathers the images below its node once, on creation, and switches that fixed set between grey
 * and colour, so images added later are not reached.
 */
#include "game/framework/ui/GrayScaleChildrenComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(GrayScaleChildrenComponent);

void GrayScaleChildrenComponent::SetGrayscale(bool value) const {
    for (const auto& image : _childrenImages) {
        // The references are weak: an image destroyed since then is skipped.
        if (image) {
            image->SetGrey(value);
        }
    }
}

void GrayScaleChildrenComponent::OnCreated() {
    const auto images = GetNode().GetComponentsInChildren<Image>();
    _childrenImages.assign(images.begin(), images.end());
}

void GreyScaleText::Describe(Fields& fields) {
    fields("text", text);
    fields("color", color);
    fields("greyScaleColor", greyScaleColor);
}

}  // namespace hollyfen
