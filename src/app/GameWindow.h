#pragma once

#include <chrono>

#include "app/Application.h"
#include "engine/draw/DrawList.h"
#include "engine/input/EventPump.h"
#include "engine/render/Display.h"

namespace hollyfen {

/// Plays an application in a window, in real time.
class GameWindow {
public:
    GameWindow(Display& display, Application& application);

    /// From now on an interrupt or a termination ends the game through `Run`'s quit, even one that comes while the
    /// window opens and the game is made, before `Run`.
    static void CatchStopSignals();

    /// Returns, with the game quit and saved, when the window is closed, the game asks to quit, or the process is
    /// interrupted or terminated.
    void Run();

private:
    using Time = std::chrono::steady_clock::time_point;

    bool ShouldQuit() const;
    void Draw();
    /// Waits for the next frame and gives the time that it covers.
    Seconds AwaitFrame();

    Display& _display;
    Application& _application;
    EventPump _events;
    DrawList _list;
    Time _lastFrame = std::chrono::steady_clock::now();
    Time _nextFrame = _lastFrame;
};

}  // namespace hollyfen
