/*
 * Describes an image's fields and leaves the drawing to its `SpriteShape`, passing the faded tint
 * and the colour effects along.
 */
#include "engine/ui/Image.h"

namespace hollyfen {

HOLLYFEN_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("mode", shape.mode);
    fields("borderScale", shape.borderScale);
    fields("fill", shape.fill);
    fields("fillAmount", shape.fillAmount);
    fields("fillReversed", shape.fillReversed);
    fields("grey", grey);
    fields("additive", additive);
    fields("brightness", brightness);
    fields("blur", blur);
}

void Image::Draw(DrawList& list, const DrawContext& context) const {
    // A blur of 0 or less draws the sprite itself; the stored sprite is not replaced by its
    // blurred form.
    shape.Draw(list, blur > 0 ? sprite.Blurred(blur) : sprite, context.world, context.rect,
               {context.tint, grey, additive, brightness});
}

}  // namespace hollyfen
