#include "engine/render/Sdl.h"

#include "core/Errors.h"

namespace hollyfen::Sdl {

void Fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

Surface Wrap(Bitmap& bitmap) {
    constexpr int PixelBytes = sizeof(Bitmap::Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, PixelBytes * 8,
                                                      bitmap.width * PixelBytes, SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(SDL_Surface* surface) {
    const Surface owned(Require(surface, "cannot rasterise"));
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * int{sizeof(Bitmap::Pixel)});
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
        if (pixel.alpha < 255) {
            pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
        }
    }
    return bitmap;
}

}  // namespace hollyfen::Sdl
