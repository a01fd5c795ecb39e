#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace hollyfen {

/// Puts the children one after another along an axis, each at its own size.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    void SetSpacing(float value) { SetAndRelayout(spacing, value); }
    SizeInput Measure(int axis) const override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Arrange() override;

    float spacing = 0.0F;
    /// Whether the children fill the group across the line.
    bool stretch = false;
    int _axis;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

}  // namespace hollyfen
