#pragma once

// For the engine's own .cpp files: the only header that includes SDL.

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/draw/Bitmap.h"

namespace hollyfen::Sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Throws `what`, with the library's reason.
[[noreturn]] void Fail(const std::string& what);

template <class T>
T* Require(T* created, const std::string& what) {
    if (created == nullptr) {
        Fail(what);
    }
    return created;
}

/// A surface over the bitmap's own pixels.
Surface Wrap(Bitmap& bitmap);

/// Premultiplies a surface's pixels, and frees it.
Bitmap ToBitmap(SDL_Surface* surface);

}  // namespace hollyfen::Sdl
