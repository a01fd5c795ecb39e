#include "app/GameWindow.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include "core/Log.h"
#include "engine/ui/DrawScene.h"

namespace hollyfen {
namespace {

/// After a longer stall the game goes on from where it was, instead of skipping what the player was watching.
constexpr Seconds LongestFrame{1.0 / 3.0};

volatile std::sig_atomic_t stopSignalled = 0;

}  // namespace

void GameWindow::CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { stopSignalled = 1; });
    }
}

GameWindow::GameWindow(Display& display, Application& application)
    : _display(display), _application(application), _events(display, application.GetEngine()) {
    _display.SetIcon(Sprite::Parse("startup/icon"));
}

void GameWindow::Run() {
    CatchStopSignals();
    _application.Start();
    while (!ShouldQuit()) {
        const Seconds elapsed = AwaitFrame();
        _events.Pump();
        _application.Step(elapsed);
        _display.KeepAwake(Device::Current().keepsScreenAwake);
        if (!_events.IsMinimized()) {
            Draw();
        }
    }
    _application.Quit();
}

bool GameWindow::ShouldQuit() const {
    return stopSignalled != 0 || _events.IsCloseRequested() || Device::Current().quitRequested;
}

void GameWindow::Draw() {
    LogFailure([this] { DrawScene(_application.GetEngine().GetStage(), _list); });
    // A frame like the last one is left on the screen as it is.
    if (_display.GetRenderer().Draw(_list, _lastFrame)) {
        _display.GetRenderer().Present();
    }
}

Seconds GameWindow::AwaitFrame() {
    const auto period = std::chrono::nanoseconds(1s) / Device::Current().targetFrameRate;
    std::this_thread::sleep_until(_nextFrame);
    const Time now = std::chrono::steady_clock::now();
    _nextFrame = std::max(_nextFrame + period, now);
    return std::min<Seconds>(now - std::exchange(_lastFrame, now), LongestFrame);
}

}  // namespace hollyfen
