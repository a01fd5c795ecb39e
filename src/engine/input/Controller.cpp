/*
 * Reads buttons and axes through SDL from the first controller plugged in, unless another
 * `Controller` is installed, which is looked up afresh at each call of `Current`.
 */
#include "engine/input/Controller.h"

#include <algorithm>

#include <SDL.h>

#include "core/Ambient.h"

namespace hollyfen {
namespace {

/// Made when a controller is first read, so a game that reads none never scans for them.
class PluggedController final : public Controller {
public:
    PluggedController() { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

    bool IsHeld(const std::string& button) const override {
        return SDL_GameControllerGetButton(Pad(), SDL_GameControllerGetButtonFromString(button.c_str())) != 0;
    }

    float Axis(const std::string& axis) const override {
        const float raw = SDL_GameControllerGetAxis(Pad(), SDL_GameControllerGetAxisFromString(axis.c_str()));
        // The raw range is uneven, -32768 to 32767, so full left would come out slightly below -1.
        return std::max(-1.0F, raw / SDL_JOYSTICK_AXIS_MAX);
    }

private:
    SDL_GameController* Pad() const {
        // True also before the first opening, as SDL reports a null pad as not attached. While
        // none is there, each read tries again, which lets a controller be plugged in or swapped
        // mid-game.
        if (SDL_GameControllerGetAttached(_pad) == SDL_FALSE) {
            SDL_GameControllerClose(_pad);
            _pad = SDL_GameControllerOpen(0);
        }
        return _pad;
    }

    mutable SDL_GameController* _pad = nullptr;
};

}  // namespace

const Controller& Controller::Current() {
    if (const Controller* installed = Ambient<Controller>::Find()) {
        return *installed;
    }
    static const PluggedController plugged;
    return plugged;
}

}  // namespace hollyfen
