#pragma once

#include "engine/draw/DrawList.h"

namespace hollyfen {

/// How a sprite meets a rectangle of another size.
enum class SpriteMode {
    /// Sliced for a sprite with borders, and otherwise simple.
    Auto,
    /// Stretched.
    Simple,
    /// Stretched between its borders. They shrink alike when the rectangle is too small for them.
    Sliced,
    Tiled,
    /// As large as fits without changing shape.
    Contain,
    /// Fills the rectangle without changing shape; what sticks out is cut off.
    Cover
};

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// The geometry of a sprite in a rectangle.
struct SpriteShape {
    SpriteMode mode = SpriteMode::Auto;
    /// Of the borders of a sliced sprite, and of the tiles of a tiled one.
    float borderScale = 1.0F;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0F;
    /// From the right, from the top, or counter-clockwise.
    bool fillReversed = false;

    void Draw(DrawList& list, Sprite sprite, const Affine& world, const Rect& rect, const Paint& paint) const;
};

}  // namespace hollyfen
