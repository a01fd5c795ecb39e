/*
 * Filters premultiplied pixels on the processor and copies pictures into padded ones. The filters
 * read neighbours through `Clamped`, which repeats the border pixels, and those that would
 * otherwise read their own output work from a copy of the bitmap. Padding a bitmap that is given
 * up goes through `PaddedRows`, which grows the new picture row by row while `ReleaseRows` and
 * `ReleaseMemory` give back the old one behind it.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace hollyfen {
namespace {

/// Three box filters in a row look like a Gaussian one.
constexpr int BlurPasses = 3;

// Premultiplied channels can be averaged one by one, with no weighting by alpha. `Mean` divides by
// the count, so at least one pixel must have been added.
class PixelSum {
public:
    void Add(const Bitmap::Pixel& pixel) {
        _red += pixel.red;
        _green += pixel.green;
        _blue += pixel.blue;
        _alpha += pixel.alpha;
        ++_count;
    }

    Bitmap::Pixel Mean() const { return {Share(_red), Share(_green), Share(_blue), Share(_alpha)}; }

private:
    // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives (10 + 2)
    // / 4 = 3.
    std::uint8_t Share(int sum) const { return static_cast<std::uint8_t>((sum + _count / 2) / _count); }

    int _red = 0, _green = 0, _blue = 0, _alpha = 0, _count = 0;
};

// The bitmap needs at least one row and one column, since otherwise there is no pixel to clamp to.
const Bitmap::Pixel& Clamped(const Bitmap& bitmap, int x, int y) {
    return bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
}

void BoxFilter(Bitmap& bitmap, int radiusX, int radiusY) {
    // Means are taken from a copy, because a pixel already written would leak into the means of
    // its neighbours.
    const Bitmap source = bitmap;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            PixelSum sum;
            for (int dy = -radiusY; dy <= radiusY; ++dy) {
                for (int dx = -radiusX; dx <= radiusX; ++dx) {
                    sum.Add(Clamped(source, x + dx, y + dy));
                }
            }
            bitmap.At(x, y) = sum.Mean();
        }
    }
}

// True for a pixel with some coverage that has a side neighbour short of full. Past the border a
// pixel is its own neighbour, so an opaque shape cut off by the border has no edge there.
bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
    const auto open = [&](int dx, int dy) { return Clamped(bitmap, x + dx, y + dy).alpha < 255; };
    return bitmap.At(x, y).alpha > 0 && (open(-1, 0) || open(1, 0) || open(0, -1) || open(0, 1));
}

void StampDisc(Bitmap& bitmap, int centreX, int centreY, float radius) {
    // Rounding down loses nothing, as cover ends at the radius: for 2.5 the reach is 2, and a
    // pixel 3 away would get none.
    const int reach = static_cast<int>(radius);
    for (int y = std::max(centreY - reach, 0); y <= std::min(centreY + reach, bitmap.height - 1); ++y) {
        for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, bitmap.width - 1); ++x) {
            Bitmap::Pixel& pixel = bitmap.At(x, y);
            if (pixel.alpha == 255) {
                continue;
            }
            const auto squared = static_cast<float>((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
            // Cover fades over the last pixel of the radius: at 2.5, a pixel 2 away gets 0.5,
            // stored as 127.
            const auto cover = static_cast<std::uint8_t>(std::clamp(radius - std::sqrt(squared), 0.0F, 1.0F) * 255.0F);
            // The greater cover wins instead of being added, so overlapping discs do not thicken
            // and their order does not matter. Equal channels are premultiplied white.
            if (cover > pixel.alpha) {
                pixel = {cover, cover, cover, cover};
            }
        }
    }
}

}  // namespace

Bitmap::Bitmap(int columns, int rows)
    : width(columns),
      height(rows),
      pixels(static_cast<std::size_t>(columns * rows)),
      extent{static_cast<float>(columns), static_cast<float>(rows)} {}

Bitmap Bitmap::Unfilled(int columns, int rows) {
    Bitmap bitmap;
    bitmap.width = columns;
    bitmap.height = rows;
    bitmap.extent = {static_cast<float>(columns), static_cast<float>(rows)};
    // With the room reserved, growing `pixels` up to the full size never moves the rows already
    // written. Until a row has been added, `At` must not be used on it.
    bitmap.pixels.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    return bitmap;
}

void Bitmap::Desaturate() {
    for (Pixel& pixel : pixels) {
        // The weights add up to 256, so white stays at 255. A luma made of premultiplied channels
        // cannot exceed the alpha, so the pixel stays validly premultiplied.
        const auto luma = static_cast<std::uint8_t>((pixel.red * 77 + pixel.green * 151 + pixel.blue * 28) / 256);
        pixel = {luma, luma, luma, pixel.alpha};
    }
}

// Filtering across and then down equals one square box but for rounding, and is far cheaper: a
// radius of 5 reads 11 + 11 pixels instead of 121.
void Bitmap::Blur(int radius) {
    for (int pass = 0; pass < BlurPasses; ++pass) {
        BoxFilter(*this, radius, 0);
        BoxFilter(*this, 0, radius);
    }
}

void Bitmap::Dilate(float radius) {
    // Edges are looked for in the untouched shape. In the bitmap being drawn on, fresh discs would
    // count as edges and grow again.
    const Bitmap source = *this;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (IsOnEdge(source, x, y)) {
                // A pixel's coverage tells how far past its centre the true edge lies.
                StampDisc(*this, x, y, radius + static_cast<float>(source.At(x, y).alpha) / 255.0F);
            }
        }
    }
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up: 5 columns become 3, the last of them averaging column 4 with itself. The
    // extent is halved exactly, to 2.5, so the sprite keeps its true size.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    half.origin = origin * 0.5F;
    half.extent = extent * 0.5F;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            PixelSum sum;
            for (int corner = 0; corner < 4; ++corner) {
                sum.Add(Clamped(*this, 2 * x + corner % 2, 2 * y + corner / 2));
            }
            half.At(x, y) = sum.Mean();
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const& {
    Bitmap padded(width + 2, height + 2);
    padded.origin = origin + Vec2{1.0F, 1.0F};
    padded.extent = extent;
    for (int y = 0; y < padded.height; ++y) {
        // The first two padded rows both show row 0 and the last two the bottom row, while the
        // columns beside them repeat the end pixels.
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(&At(0, row), width, &padded.At(1, y));
        padded.At(0, y) = At(0, row);
        padded.At(width + 1, y) = At(width - 1, row);
    }
    return padded;
}

Bitmap Bitmap::Padded() && {
    const int rows = height;
    return std::move(*this).PaddedRows(0, rows, 0, rows + 2);
}

Bitmap Bitmap::PaddedRows(int top, int wholeHeight, int first, int end) && {
    Bitmap padded = Unfilled(width + 2, end - first);
    // A padded row shows the row of the whole picture above it.
    padded.origin = origin + Vec2{1.0F, static_cast<float>(top + 1 - first)};
    padded.extent = extent;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    // Zero means that nothing is handed back early, since a small bitmap is not worth the system
    // calls.
    const int piece = rowBytes * static_cast<std::size_t>(height) >= LargeBitmapBytes ? RowsToRelease(rowBytes) : 0;
    int released = 0;
    for (int y = 0; y < padded.height; ++y) {
        // One row is added at a time so that the new picture takes up memory at about the pace at
        // which the old one gives it back.
        padded.pixels.resize(static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(padded.width));
        // The inner clamp finds the row of the whole picture, and `top` makes it a row of this
        // bitmap. With `first` 50 and `top` 49, the first row made comes from 50 - 1 - 49 = 0.
        const int row = std::clamp(std::clamp(first + y - 1, 0, wholeHeight - 1) - top, 0, height - 1);
        std::copy_n(&At(0, row), width, &padded.At(1, y));
        padded.At(0, y) = At(0, row);
        padded.At(width + 1, y) = At(width - 1, row);
        // The rows above this one are copied; the last is copied twice, so it stays to the end.
        if (piece > 0 && row - released >= piece) {
            ReleaseRows(released, row);
            released = row;
        }
    }
    *this = {};
    return padded;
}

// Ranges outside the bitmap are cut to it, and a reversed one becomes empty. The vector keeps its
// size, so the rows can still be addressed.
void Bitmap::ReleaseRows(int first, int end) {
    first = std::clamp(first, 0, height);
    end = std::clamp(end, first, height);
    const std::size_t rowPixels = static_cast<std::size_t>(width);
    ReleaseMemory(pixels.data() + static_cast<std::size_t>(first) * rowPixels,
                  static_cast<std::size_t>(end - first) * rowPixels * sizeof(Pixel));
}

// At least one row, even when a single one is larger than a piece. Rows of 8000 bytes give 1048576
// / 8000 = 131.
int RowsToRelease(std::size_t rowBytes) {
    constexpr std::size_t Piece = 1U << 20U;
    return static_cast<int>(std::max<std::size_t>(1, Piece / std::max<std::size_t>(rowBytes, 1)));
}

// Bytes in partly covered pages keep their contents, and outside Linux all of them do, so a caller
// must treat the block as lost and not count on zeros.
void ReleaseMemory(void* data, std::size_t bytes) {
#ifdef __linux__
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end down, because a page at either end may also hold someone
    // else's data. With pages of 4096, 10000 bytes from address 5000 release just 8192 to 12288.
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + bytes) / page * page;
    if (last > first) {
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#else
    static_cast<void>(data);
    static_cast<void>(bytes);
#endif
}

}  // namespace hollyfen
