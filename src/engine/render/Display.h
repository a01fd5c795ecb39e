#pragma once

#include <memory>
#include <string>

#include "core/math/Vec2.h"
#include "engine/render/Renderer.h"

struct SDL_Window;

namespace hollyfen {

/// The surface that frames are drawn on: a resizable window of the desktop, or one that nobody sees and that needs
/// no desktop. There is one at a time.
class Display {
public:
    enum class Kind { Window, Offscreen };

    /// Throws, with a reason of one line, when there is no display or no graphics device.
    Display(Kind kind, Vec2 size, const std::string& title = {});

    Renderer& GetRenderer() { return _renderer; }
    /// The graphics device that the renderer draws with.
    SDL_Renderer& Device() { return *_device; }

    Vec2 PixelSize() const;
    /// Pixels to one of the points in which the desktop reports positions; above 1 on a dense screen.
    float PixelsPerPoint() const;

    void SetIcon(Sprite icon);
    /// Whether the screen saver is held off.
    void KeepAwake(bool awake);

private:
    class Video {
    public:
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _device;
    Renderer _renderer;
};

}  // namespace hollyfen
