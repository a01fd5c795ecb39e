#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

/// Reads and rasterises the SVG that all art is drawn in: paths, shapes, groups, transforms, gradients and `use`.
namespace hollyfen::Svg {

struct Header {
    Vec2 size;
    SliceBorders borders;
    /// The pixels to a unit beyond which a soft picture gains nothing.
    std::optional<float> finestScale;
};

/// Throws a `ParseError` with `name` and the line for a text that is malformed, has no size, or has an element
/// that cannot be drawn.
Header ReadHeader(std::string_view text, std::string_view name);

/// Safe on any thread. Throws as `ReadHeader` does.
Bitmap Rasterise(std::string_view text, std::string_view name, Vec2 size, float scale);

}  // namespace hollyfen::Svg
