#pragma once

#include <algorithm>
#include <array>

#include "engine/ui/layout/LayoutGroup.h"

namespace hollyfen {

/// Gives every child the same cell in rows and columns.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Describe(Fields& fields) override;

    void SetStartCorner(Corner value) { SetAndRelayout(startCorner, value); }
    void SetStartAxis(Axis value) { SetAndRelayout(startAxis, value); }
    void SetCellSize(Vec2 value) { SetAndRelayout(cellSize, value); }
    void SetSpacing(Vec2 value) { SetAndRelayout(spacing, value); }
    void SetConstraint(Constraint value) { SetAndRelayout(constraint, value); }
    void SetConstraintCount(int value) { SetAndRelayout(constraintCount, value); }
    int ConstraintCount() const { return std::max(1, constraintCount); }

    SizeInput Measure(int axis) const override;

protected:
    /// How far a row, counted from the top, is moved to the right, in cells.
    virtual float RowShift(int /*row*/) const { return 0.0F; }

private:
    /// Columns and rows.
    using Counts = std::array<int, 2>;

    void Arrange() override;
    Counts Capacity(int childCount) const;
    int CellsThatFit(int axis) const;
    float LengthOf(int cells, int axis) const;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100.0F, 100.0F};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace hollyfen
