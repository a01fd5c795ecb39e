/*
 * Adds up the children's sizes along one axis to measure the line, then places them in the same
 * order. Measure and Arrange use the same children and gaps, so the line that is aligned is the
 * one that was measured.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

namespace hollyfen {

HOLLYFEN_COMPONENT(HorizontalLayout);
HOLLYFEN_COMPONENT(VerticalLayout);

void LineLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("stretch", stretch);
}

LayoutGroup::SizeInput LineLayout::Measure(int axis) const {
    float length = 0.0F;
    float gap = 0.0F;
    for (const Node* child : LaidOutChildren()) {
        // The gap is 0 before the first child: sizes of 50 and 30 with a spacing of 10 make 90
        // along the line, while across it the larger one, 50, counts.
        length = axis == _axis ? length + gap + child->Size()[axis] : std::max(length, child->Size()[axis]);
        gap = spacing;
    }
    length += Margins()[axis];
    return {length, length};
}

void LineLayout::Arrange() {
    const int across = 1 - _axis;
    // Measure includes the margins but StartOffset expects the content alone, so they come off
    // again.
    float along = StartOffset(Vec2::All(Measure(_axis).preferred) - Margins())[_axis];
    for (Node* child : LaidOutChildren()) {
        Vec2 size = child->Size();
        if (stretch) {
            size[across] = InnerSize()[across];
            child->SetSize(size);
        }
        // Each child is aligned across the line by its own size; along the line the running
        // position replaces the result.
        Vec2 offset = StartOffset(size);
        offset[_axis] = along;
        Place(*child, offset);
        along += size[_axis] + spacing;
    }
}

}  // namespace hollyfen
