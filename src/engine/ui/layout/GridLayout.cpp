/*
 * Places equal cells in rows and columns, with the counts taken from the constraint or from the
 * room inside the margins. Measure tells the base class how much room the cells need, and Arrange
 * works out the counts again and places each child. In a flexible grid the width must be settled
 * before the height is measured, because the rows follow from the columns that fit.
 */
#include "engine/ui/layout/GridLayout.h"

#include <cmath>
#include <limits>

namespace hollyfen {
namespace {

int LinesFor(int cells, int perLine) {
    // Rounds up: 7 cells at 3 per line make (7 - 1) / 3 + 1 = 3 lines.
    return cells > 0 ? (cells - 1) / perLine + 1 : 0;
}

}  // namespace

HOLLYFEN_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("startCorner", startCorner);
    fields("startAxis", startAxis);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("constraint", constraint);
    fields("constraintCount", constraintCount);
}

LayoutGroup::SizeInput GridLayout::Measure(int axis) const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const auto room = [&](int cells) { return Margins()[axis] + LengthOf(cells, axis); };
    if (constraint == Constraint::Flexible && axis == 0) {
        // The least is one column, and the preferred width is that of a roughly square grid: 7
        // children ask for 3 columns.
        return {room(1), room(static_cast<int>(std::ceil(std::sqrt(count))))};
    }
    const int cells = constraint == Constraint::Flexible ? LinesFor(count, CellsThatFit(0)) : Capacity(count)[axis];
    return {room(cells), room(cells)};
}

void GridLayout::Arrange() {
    const std::vector<Node*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const int along = static_cast<int>(startAxis);
    const int across = 1 - along;
    Counts used = Capacity(count);
    const int perLine = used[along];
    // Cut down to the cells really used, so that the alignment goes by the content: 2 children in
    // a row with room for 5 count as 2 columns. The uncut perLine still decides where a line
    // breaks.
    used[along] = std::min(perLine, count);
    used[across] = std::min(used[across], LinesFor(count, perLine));

    const Vec2 start = StartOffset({LengthOf(used[0], 0), LengthOf(used[1], 1)});
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int index = 0; Node * child : children) {
        Counts cell{};
        cell[along] = index % perLine;
        cell[across] = index / perLine;
        const int column = fromRight ? used[0] - 1 - cell[0] : cell[0];
        const int row = fromBottom ? used[1] - 1 - cell[1] : cell[1];
        child->SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
        child->SetSizeDelta(cellSize);
        Place(*child,
              start + (cellSize + spacing) * Vec2{static_cast<float>(column) + RowShift(row), static_cast<float>(row)});
        ++index;
    }
}

GridLayout::Counts GridLayout::Capacity(int childCount) const {
    if (constraint == Constraint::Flexible) {
        return {CellsThatFit(0), CellsThatFit(1)};
    }
    const int lines = LinesFor(childCount, ConstraintCount());
    return constraint == Constraint::FixedColumnCount ? Counts{ConstraintCount(), lines}
                                                      : Counts{lines, ConstraintCount()};
}

int GridLayout::CellsThatFit(int axis) const {
    constexpr float Tolerance = 0.001F;
    const float pitch = cellSize[axis] + spacing[axis];
    if (pitch <= 0.0F) {
        // Cells that take up no length fit without limit.
        return std::numeric_limits<int>::max();
    }
    // The last cell needs no gap after it, hence the added spacing: room for 320, with cells of
    // 100 and gaps of 10, gives 330 / 110 = 3. The tolerance keeps rounding from losing the last
    // cell, and a group too small for one still gets one.
    return std::max(1, static_cast<int>((InnerSize()[axis] + spacing[axis] + Tolerance) / pitch));
}

float GridLayout::LengthOf(int cells, int axis) const {
    return (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
}

}  // namespace hollyfen
