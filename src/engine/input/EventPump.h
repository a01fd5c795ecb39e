#pragma once

#include "engine/Engine.h"
#include "engine/render/Display.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace hollyfen {

/// Hands what happens to the window over to the engine: mouse, touch, keys, size, focus and minimising.
class EventPump {
public:
    EventPump(Display& display, Engine& engine);

    /// Delivers all that has happened since the last call.
    void Pump();

    bool IsCloseRequested() const { return _closeRequested; }
    bool IsMinimized() const { return _minimized; }

private:
    void Deliver(const SDL_Event& event);
    void Deliver(const SDL_WindowEvent& event);
    void SetMinimized(bool minimized);
    Vec2 ToWorld(int x, int y) const;

    Display& _display;
    Stage& _stage;
    Input& _input;
    bool _closeRequested = false;
    bool _minimized = false;
};

}  // namespace hollyfen
