#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/math/Vec2.h"

namespace hollyfen {

/// Premultiplied pixels in memory, rows from the top, and the filters that sprites are made with.
struct Bitmap {
    struct Pixel {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
        bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    /// Transparent, with the picture covering all of it.
    Bitmap(int columns, int rows);
    /// Of that size, with room for its pixels but none of them yet, so that a large picture filled a piece at a time
    /// takes its memory a piece at a time: `pixels` is to be grown, row by row, to `width` times `height`.
    static Bitmap Unfilled(int columns, int rows);

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    void Desaturate();
    void Blur(int radius);
    /// Grows a white shape by `radius` pixels all round. The bitmap must have room for it.
    void Dilate(float radius);
    /// Half the size, each pixel the mean of four.
    Bitmap Halved() const;
    /// With its edge repeated once all round, so that filtering never reads a neighbour in the atlas.
    Bitmap Padded() const&;
    /// The same, handing the memory of each row back once it is copied, so that a large picture is not held twice.
    Bitmap Padded() &&;
    /// Rows `first` to `end` of what `Padded` makes of a whole picture `wholeHeight` rows tall, of which this bitmap
    /// holds the rows from `top` on, all that those rows need. Its memory is handed back as it is copied.
    Bitmap PaddedRows(int top, int wholeHeight, int first, int end) &&;
    /// Hands the memory of rows `first` to `end` back to the system, for a large bitmap copied out piece by piece:
    /// their pixels read as clear after.
    void ReleaseRows(int first, int end);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    /// Where the sprite's top left corner lies and how far the sprite reaches, in fractions of a pixel too.
    Vec2 origin;
    Vec2 extent;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

/// Pictures of this many bytes and more are copied out in pieces, their memory handed back as each piece is copied.
constexpr std::size_t LargeBitmapBytes = 4U << 20U;
/// How many rows of `rowBytes` each make a piece worth handing back: a megabyte's worth.
int RowsToRelease(std::size_t rowBytes);

/// Hands the whole pages within `bytes` from `data` back to the system: they read as zeros after. For a block whose
/// contents are no longer needed, before it is freed.
void ReleaseMemory(void* data, std::size_t bytes);

}  // namespace hollyfen
