/*
 * Starts SDL's video, then opens a window, then a device on that window, and lays the engine's
 * renderer over the device. Each step needs the one before, so the order in which Display declares
 * its members is what makes construction work, and destruction runs it backwards. When a later
 * step throws, what was opened before it is closed on the way out.
 */
#include "engine/render/Display.h"

#include <string_view>

#include "core/Errors.h"
#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

constexpr int SmallestWidth = 640;
constexpr int SmallestHeight = 360;
constexpr float IconSide = 128.0F;

SDL_Window* OpenWindow(Display::Kind kind, Vec2 size, const std::string& title) {
    // The offscreen kind asks for no flags, so it stays at the size it was given, one pixel to a
    // point.
    const Uint32 flags = kind == Display::Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    SDL_Window* window = Sdl::Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                       static_cast<int>(size.x), static_cast<int>(size.y), flags),
                                      "cannot open a window");
    if (kind == Display::Kind::Window) {
        SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    }
    return window;
}

SDL_Renderer* OpenDevice(Display::Kind kind, SDL_Window* window) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (kind == Display::Kind::Window ? SDL_RENDERER_PRESENTVSYNC : 0);
    return Sdl::Require(SDL_CreateRenderer(window, -1, flags), "cannot start OpenGL");
}

}  // namespace

Display::Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (kind == Kind::Offscreen) {
        // An override wins over SDL_VIDEODRIVER in the environment, which a plain hint does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) {
        Sdl::Fail("cannot open a display");
    }
    // Left to choose, the library falls back on drawing to nowhere, and the game would run unseen.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // A constructor that throws gets no destructor call, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a display");
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, Vec2 size, const std::string& title)
    : _video(kind),
      _window(OpenWindow(kind, size, title), SDL_DestroyWindow),
      _device(OpenDevice(kind, _window.get()), SDL_DestroyRenderer),
      _renderer(*_device) {}

Vec2 Display::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_device.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Display::PixelsPerPoint() const {
    // Starting at 1 keeps the division defined if the width is left unset. 2560 pixels across 1280
    // points give 2.
    int width = 1;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return PixelSize().x / static_cast<float>(width);
}

void Display::SetIcon(Sprite icon) {
    // The scale brings the sprite's width to 128 pixels: for a width of 4 it is 128 / 4 = 32.
    Bitmap bitmap = icon.Source()->Job(IconSide / icon.Size().x)();
    SDL_SetWindowIcon(_window.get(), Sdl::Wrap(bitmap).get());
}

void Display::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace hollyfen

#if __has_feature(address_sanitizer)
/// The graphics driver never frees its globals, and has been unloaded by the time that leaks are looked for.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:libdbus\n";
}
#endif
