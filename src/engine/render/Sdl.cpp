/*
 * Carries pixels between bitmaps and SDL surfaces, both taken as RGBA bytes, and turns SDL
 * failures into exceptions that carry SDL's own message.
 */
#include "engine/render/Sdl.h"

#include <algorithm>
#include <cstdint>

#include "core/Errors.h"

namespace hollyfen::Sdl {

// SDL keeps one message per thread, so call this before another SDL call can replace it.
void Fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

// The surface borrows the pixels: the bitmap must outlive it and not resize its pixel vector
// meanwhile.
Surface Wrap(Bitmap& bitmap) {
    constexpr int PixelBytes = sizeof(Bitmap::Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, PixelBytes * 8,
                                                      bitmap.width * PixelBytes, SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(SDL_Surface* surface) {
    // Owned from here on, so the surface is also freed if a later step throws.
    const Surface owned(Require(surface, "cannot rasterise"));
    Bitmap bitmap = Bitmap::Unfilled(surface->w, surface->h);
    const int rowBytes = surface->w * int{sizeof(Bitmap::Pixel)};
    const auto pitch = static_cast<std::size_t>(surface->pitch);
    // A large picture is converted a piece at a time, each piece of the surface handed back once it is done, so that
    // the picture is not held twice.
    const bool large = pitch * static_cast<std::size_t>(surface->h) >= LargeBitmapBytes;
    const int piece = large ? RowsToRelease(pitch) : surface->h;
    auto* const source = static_cast<std::uint8_t*>(surface->pixels);
    for (int top = 0; top < surface->h; top += piece) {
        const int rows = std::min(piece, surface->h - top);
        std::uint8_t* const from = source + static_cast<std::size_t>(top) * pitch;
        // The rows must exist before `At` gives their address, which is taken afresh each round
        // since growing may move them.
        bitmap.pixels.resize(static_cast<std::size_t>(top + rows) * static_cast<std::size_t>(surface->w));
        SDL_ConvertPixels(surface->w, rows, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          &bitmap.At(0, top), rowBytes);
        if (large) {
            ReleaseMemory(from, static_cast<std::size_t>(rows) * pitch);
        }
    }
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
        // division would give 50.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
        if (pixel.alpha < 255) {
            pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
        }
    }
    return bitmap;
}

}  // namespace hollyfen::Sdl
