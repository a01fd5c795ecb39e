#pragma once

#include <optional>
#include <string_view>

#include "core/math/Rect.h"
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

/// The whole of a picture, from the top left as texture coordinates are.
inline constexpr Rect WholePicture{{0.0F, 0.0F}, {1.0F, 1.0F}};

/// Safe on any thread. Throws as `ReadHeader` does. Of `part` alone, the bitmap holds the pixels round it, the very
/// pixels that the whole picture has there, and its origin and extent say where the whole would lie.
Bitmap Rasterise(std::string_view text, std::string_view name, Vec2 size, float scale, const Rect& part = WholePicture);

/// How many pixels wide and tall a picture of `size` is rasterised at `scale`.
struct Pixels {
    int width = 0;
    int height = 0;
};
Pixels PixelsOf(Vec2 size, float scale);

/// The same as `Rasterise`, of the whole picture's rows `first` to `end` alone, with the very pixels that it has there:
/// one transform for the whole picture, clipped to those rows.
Bitmap RasteriseRows(std::string_view text, std::string_view name, Vec2 size, float scale, int first, int end);

}  // namespace hollyfen::Svg
