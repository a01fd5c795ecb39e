/*
 * Draws a layout back to front: shadows, then outlines, then the letters and pictures themselves.
 */
#include "engine/text/TextPainter.h"

namespace hollyfen {

void TextPainter::Draw(DrawList& list, const Affine& world, const TextLayout& layout) const {
    const auto alphaOf = [this](const TextLayout::Item& item) { return color.a * item.color.value_or(Color()).a; };
    // Each layer is drawn whole, so that no letter's outline covers its neighbour.
    const auto drawSilhouettes = [&](Color ink, Vec2 offset) {
        for (const TextLayout::Item& item : layout.items) {
            if (item.silhouette) {
                const Rect rect{item.silhouetteRect.min + offset, item.silhouetteRect.max + offset};
                list.Quad(item.silhouette, world, rect, {ink.WithAlpha(ink.a * alphaOf(item))});
            }
        }
    };
    // The offset shrinks with the text: 4 at a scale of 0.5 is 2.
    if (shadow != Vec2{}) {
        drawSilhouettes(shadowColor, shadow * layout.scale);
    }
    if (outlineColor.a > 0.0F) {
        drawSilhouettes(outlineColor, {});
    }
    for (const TextLayout::Item& item : layout.items) {
        // An item without a silhouette is a picture, which is drawn in white to keep its own
        // colours and takes only the alpha.
        const Color ink = item.silhouette ? item.color.value_or(color) : Color::White();
        list.Quad(item.sprite, world, item.rect, {ink.WithAlpha(alphaOf(item))});
    }
}

}  // namespace hollyfen
