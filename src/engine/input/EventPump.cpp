/*
 * Empties SDL's event queue and passes each event on to the input, the stage or the renderer.
 * Pointer positions are turned into world space on the way, and keys into names. Closing and
 * minimising are also remembered here as flags for the owner to ask about after `Pump`.
 */
#include "engine/input/EventPump.h"

#include "engine/render/Sdl.h"

namespace hollyfen {
namespace {

// The keypad's Enter and the back button of a phone take the names of Return and Escape, so
// listeners need to know only one name for each.
std::string KeyName(SDL_Keycode key) {
    return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key == SDLK_AC_BACK ? SDLK_ESCAPE : key);
}

/// Holding Escape must not close one window after another.
bool Repeats(SDL_Keycode key) {
    return key == SDLK_BACKSPACE || key == SDLK_DELETE || key == SDLK_LEFT || key == SDLK_RIGHT;
}

}  // namespace

EventPump::EventPump(Display& display, Engine& engine)
    : _display(display), _stage(engine.GetStage()), _input(engine.GetInput()) {
    // The stage needs a size before the first event, since `ToWorld` depends on it and a size
    // change may never come.
    _stage.SetScreen(_display.PixelSize());
}

void EventPump::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Deliver(event);
    }
}

// The first finger of a touch screen arrives as the left mouse button.
void EventPump::Deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            _input.MovePointer(ToWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _input.PressPointer(ToWorld(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _input.ReleasePointer(ToWorld(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            _input.TurnWheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            // The first press has a repeat of 0 and passes for any key; what follows while it is
            // held passes for editing keys alone.
            if (event.key.repeat == 0 || Repeats(event.key.keysym.sym)) {
                _input.PressKey(KeyName(event.key.keysym.sym));
            }
            break;
        case SDL_KEYUP:
            _input.ReleaseKey(KeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            _input.EnterText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            Deliver(event.window);
            break;
        // After either event the contents of render targets are lost, so what was drawn before
        // cannot be relied on.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _display.GetRenderer().Invalidate();
            break;
        case SDL_QUIT:
            _closeRequested = true;
            break;
        default:
            break;
    }
}

void EventPump::Deliver(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _stage.SetScreen(_display.PixelSize());
            _display.GetRenderer().Invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _display.GetRenderer().Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _stage.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window and never arrive here, which would leave the
            // press and its drag hanging.
            _input.CancelPointer();
            _stage.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimized(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so both events end the minimising.
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetMinimized(false);
            _display.GetRenderer().Invalidate();
            break;
        default:
            break;
    }
}

void EventPump::SetMinimized(bool minimized) {
    // Maximising a window that was not minimised comes here too; without this test the stage would
    // hear of a resumption with no pause before it.
    if (minimized != _minimized) {
        _minimized = minimized;
        _stage.NotifyPause(minimized);
    }
}

Vec2 EventPump::ToWorld(int x, int y) const {
    // SDL gives the mouse in points, while the stage's screen is in pixels: at 2 pixels to a
    // point, x = 100 is pixel 200.
    return _stage.ScreenToWorld(Vec2{static_cast<float>(x), static_cast<float>(y)} * _display.PixelsPerPoint());
}

}  // namespace hollyfen
